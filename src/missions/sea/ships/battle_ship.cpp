/*
 * Builds the parts that both kinds of ship share and shows each change of hit points on the bar,
 * the hull and the smoke. A derived class first calls Assemble, which makes the hull object, then
 * puts its model there and passes it to FitOut, and calls InitHealth before any ChangeHealth. The
 * health bar itself holds the hit points: Health() and MaxHealth() read them from it, so neither
 * works before FitOut.
 */
#include "missions/sea/ships/battle_ship.h"

#include "engine/camera/impulse_source.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/wake.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "missions/sea/contacts.h"
#include "missions/sea/sea_battle_manager.h"
#include "shell/camera/canvas_look_at.h"
#include "shell/effects/particle_effects.h"
#include "shell/kit/kit.h"

namespace Brinehold {
namespace {

using namespace Engine;

constexpr float MuzzleHeight = 7;
constexpr float MuzzleReach = 7;  // From the middle of the deck to the gun port.
constexpr float MuzzleFlashScale = 8;
constexpr float WakeSeconds = 2.6f;
constexpr float ShakeAmplitude = 2;
constexpr float FlashSeconds = 0.2f;
constexpr float FlashOpacity = 0.7f;
constexpr float BarMetresPerUnit = 0.14f;
constexpr float BarClearance = 8;  // Above the masthead.
constexpr float SmokeScale = 9;
constexpr float SmokingShare = 0.5f;  // Of the hit points.

}  // namespace

void BattleShip::Assemble() {
  _shipModel = GetObject().CreateChild("Hull");
  _impulse = GetObject().Add<ImpulseSource>();
  _impulse->Amplitude = ShakeAmplitude;
}

// If nothing in the scene carries the manager's tag, the reference stays empty.
void BattleShip::Awake() {
  if (const auto manager = FindWithTag(SeaBattleTags::Manager)) {
    _seaBattleManager = manager->Get<SeaBattleManager>();
  }
}

void BattleShip::FitOut(Object& model, Vec3 hullSize, HealthBar::Side side) {
  Object& ship = GetObject();
  _shipRenderer = model.Get<MeshRenderer>();
  _foamFX = ship.Add<Wake>(hullSize.x);
  _foamFX->Lifetime = WakeSeconds;
  // The centre is raised by half the height, so a hull 22 high reaches from 0 to 22 above the
  // ship's origin.
  AddTrigger<BoxCollider>(ship.CreateChild("HullCollider"), hullSize, Axis::Up * (hullSize.y / 2));

  _smoke = ParticleEffects::Smoke(ship.CreateChild("Smoke"));
  _smoke->GetObject().SetPosition(Muzzle());
  _smoke->GetObject().SetLocalScale(SmokeScale);

  Kit ui{ship};
  _healthBarCanvas =
      ui.WorldCanvas(BarMetresPerUnit, [&] { _healthBar = ui.View<HealthBar>(side); }).With<CanvasLookAt>();
  // The height is measured once, here, so the model must already have its final scale.
  _healthBarCanvas->SetLocalPosition(Axis::Up * (_shipRenderer->GetBounds().Max.y + BarClearance));
}

bool BattleShip::IsInSight() const { return IsInSight(Camera::Main()->GetView()); }

bool BattleShip::IsInSight(const View& view) const {
  return view.Volume.Touches(ReturnRenderer().GetBounds());
}

Vec3 BattleShip::Muzzle() const { return GetObject().Position() + Axis::Up * MuzzleHeight; }

void BattleShip::InitHealth(float maximum) {
  _healthBar->Initialize(maximum);
  _healthBarCanvas->SetActive(false);
  _smoke->SetEmitting(false);
}

void BattleShip::ChangeHealth(int change) {
  _healthBarCanvas->SetActive(true);
  _healthBar->UpdateBar(Health() + static_cast<float>(change));
  // The bar has to be updated first, because Health() reads it. A ship of 48 that loses 10 at a
  // time goes to 38, 28 and 18, and smokes from the third loss; a repair above half stops the
  // smoke.
  _smoke->SetEmitting(Health() <= MaxHealth() * SmokingShare);

  _shipRenderer->Flash = (change < 0 ? Colors::Red : Colors::Green).WithAlpha(FlashOpacity);
  // Otherwise the clearing call of an earlier flash would cut this one short.
  _flash.Kill();
  _flash = Tweens::DelayedCall(*this, FlashSeconds, [this] { _shipRenderer->Flash = Colors::Clear; });
}

void BattleShip::PlayMuzzleFlash(Quat direction) const {
  const Vec3 gunPort = Muzzle() + direction * Axis::Forward * MuzzleReach;
  ParticleEffects::PlayAt(ParticleEffects::MuzzleFlash, gunPort, MuzzleFlashScale)
      .GetObject()
      .SetRotation(direction);
}

}  // namespace Brinehold
