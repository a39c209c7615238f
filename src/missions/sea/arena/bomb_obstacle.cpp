/*
 * Sets up a floating bomb with smoke above it and foam around it, then waits for a ship to enter
 * its trigger. A ship that touches it is hurt, and Explode then shuts the trigger off, puts a
 * splash and a blast in the model's place and leaves the object to be removed later. A flag set at
 * the first hit keeps the bomb from going off twice.
 */
#include "missions/sea/arena/bomb_obstacle.h"

#include "engine/animation/animator.h"
#include "engine/render/model_instance.h"
#include "missions/sea/contacts.h"
#include "missions/sea/ships/mini_game_enemy_ship.h"
#include "missions/sea/ships/mini_game_player_ship.h"
#include "shell/effects/auto_kill_effect.h"
#include "shell/effects/particle_effects.h"
#include "state/services/general_services_manager.h"
#include "state/services/sounds_manager.h"
#include "state/util/helmforge_constants.h"

namespace Brinehold {
namespace {

using namespace Engine;

constexpr float KnockBackPower = 110;
constexpr float ModelScale = 5;
constexpr float FuseHeight = 9;
constexpr float SmokeScale = 4;
constexpr float RippleScale = 13;
constexpr float BlastScale = 18;
constexpr float LingerSeconds = 10;

}  // namespace

void BombObstacle::Assemble() {
  Object& object = GetObject();
  object.SetLayer(HelmforgeConstants::Layers::Collectable);
  _model = SpawnModel("props/bomb", &object);
  _model->SetLocalScale(ModelScale);
  _model->Add<Animator>();

  _smokeTrail = ParticleEffects::Smoke(object.CreateChild("SmokeTrail"));
  _smokeTrail->GetObject().SetLocalPosition(Axis::Up * FuseHeight);
  _smokeTrail->GetObject().SetLocalScale(SmokeScale);
  _onWaterFX = ParticleEffects::Ripples(object.CreateChild("Ripples"));
  // Plain foam: a red ring on the water is where a pirate's shot will land.
  _onWaterFX->GetObject().SetLocalScale(RippleScale);

  _collider = AddTrigger<SphereCollider>(object, Radius);
  _collider->OnTriggerEnter.Subscribe(*this, &BombObstacle::OnTriggerEnter);
}

void BombObstacle::OnTriggerEnter(Collider& other) {
  if (_hasExploded) return;
  if (const auto pirate = ShipOf<MiniGameEnemyShip>(other)) {
    pirate->GetDamage(Damage);
    Explode();
  } else if (const auto player = ShipOf<MiniGamePlayerShip>(other)) {
    player->GetDamage(Damage);
    // Only the player is thrown, with the bomb's own position given as the place of the blow. A
    // pirate just takes the damage.
    player->BounceBack(GetObject().Position(), KnockBackPower);
    Explode();
  }
}

void BombObstacle::Explode() {
  _hasExploded = true;
  _collider->SetEnabled(false);
  GeneralServicesManager::Sounds().PlayShipExplodeSfx();
  ParticleEffects::PlayAt(ParticleEffects::WaterSplash, GetObject().Position(), BlastScale);
  // The fire is played at the fuse, where the smoke came from, and the splash at the bomb's own
  // position.
  ParticleEffects::PlayAt(ParticleEffects::Explosion, _smokeTrail->GetObject().Position(), BlastScale);
  _model->SetActive(false);
  _smokeTrail->Stop();
  _onWaterFX->Stop();
  // The object outlasts its model by ten seconds, so that smoke and ripples already out can fade.
  // Removing it at once would take them away too.
  GetObject().Add<AutoKillEffect>().Kill(LingerSeconds);
}

}  // namespace Brinehold
