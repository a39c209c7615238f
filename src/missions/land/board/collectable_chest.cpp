/*
 * Keeps a chest out of sight until a unit of the player touches its small trigger, then reveals it
 * once and reports it. Initialize sets the place and hides the model; OnTriggerEnter sifts the
 * contacts, and Reveal plays the show. The object itself stays on its spot, as only the model hops
 * aside.
 */
#include "missions/land/board/collectable_chest.h"

#include "engine/render/model_instance.h"
#include "engine/tween/tweens.h"
#include "missions/land/effects_manager.h"
#include "missions/land/sides.h"
#include "missions/land/units/base_unit.h"
#include "shell/effects/particle_effects.h"
#include "state/data/catalogue.h"
#include "state/services/general_services_manager.h"
#include "state/services/sounds_manager.h"
#include "state/services/vibrix_manager.h"
#include "state/util/helmforge_constants.h"

namespace Brinehold {
namespace {

using namespace Engine;
namespace Layers = HelmforgeConstants::Layers;

constexpr float TriggerRadius = 0.3f;
constexpr float ChestScale = 0.7f;
constexpr float LidPitch = 75;
constexpr float OpenSeconds = 1;
// It hops to the near corner of its cell, out of the finder's way.
const Vec3 HopAside{0, 0, -0.85f};
constexpr float HopHeight = 2;
constexpr float HopSeconds = 0.6f;

}  // namespace

void CollectableChest::Assemble() {
  GetObject().SetLayer(Layers::Ignore_Raycast);  // A touch goes through to the cell.
  // Raised by its own radius, the sphere rests on the ground and reaches 0.6 up.
  _collider = GetObject().Add<SphereCollider>(TriggerRadius, Axis::Up * TriggerRadius);
  _collider->IsTrigger = true;
  _collider->OnTriggerEnter.Subscribe(*this, &CollectableChest::OnTriggerEnter);
  _chestVisuals = SpawnModel(Catalogue::Instance().LandBattles.ChestModel, &GetObject());
  _chestVisuals->SetLocalScale(ChestScale);
  // The model may lack a node of this name, so Reveal tests the lid before turning it.
  _chestLid = Engine::NodeOf(*_chestVisuals, "Lid");
}

void CollectableChest::Initialize(Vec3 position) {
  GetObject().SetPosition(position);
  _isFound = false;
  SetVisualState(false);
}

void CollectableChest::OnTriggerEnter(Collider& other) {
  // The flag lets only the first finder through, and the layer test spares other colliders the
  // component lookup.
  if (_isFound || other.GetObject().Layer() != Layers::Unit) return;
  const Ref<BaseUnit> unit = other.GetObject().Get<BaseUnit>();
  // Enemy units can cross the place without giving the chest away.
  if (!unit || unit->PlayerNumber != PlayerIndex) return;
  _isFound = true;
  _collider->SetEnabled(false);
  Reveal(unit->GetObject());
  // Raised after Reveal has started the show, so listeners hear of it while the hop and the lid
  // are still moving.
  Collected.Raise(*this);
}

void CollectableChest::Reveal(const Object& finder) {
  const Vec3 place = GetObject().Position();
  // Flattening the direction keeps the chest upright when the finder stands higher or lower.
  GetObject().SetRotation(LookRotation(Flattened(finder.Position() - place)));
  SetVisualState(true);
  EffectsManager::Instance().ShowDiscovery(place);
  ParticleEffects::PlayAt(ParticleEffects::Sparkles, place + Axis::Up * HopHeight);
  GeneralServicesManager::Sounds().PlayChestOpenSfx();
  GeneralServicesManager::Vibrix().PlaySuccessHaptic();
  // The hop takes 0.6 seconds and the lid a full one, so the lid is still swinging when the chest
  // lands.
  Tweens::Jump(*_chestVisuals, place + HopAside, HopHeight, 1, HopSeconds);
  if (_chestLid) Tweens::LocalRotate(*_chestLid, Euler(LidPitch, 0, 0), OpenSeconds).SetEase(Ease::OutBounce);
}

}  // namespace Brinehold
