/*
 * Turns contacts with a pirate's two trigger volumes into calls on the ships: HitArea handles a
 * ramming, and TriggerArea tells the pirate when the player's ship enters or leaves its range.
 * Both look for the pirate among their parents, so they must be spawned beneath a
 * MiniGameEnemyShip.
 */
#include "missions/sea/ships/pirate_triggers.h"

#include "missions/sea/contacts.h"
#include "missions/sea/ships/mini_game_enemy_ship.h"
#include "missions/sea/ships/mini_game_player_ship.h"
#include "shell/effects/particle_effects.h"
#include "state/services/general_services_manager.h"
#include "state/services/sounds_manager.h"

namespace Brinehold {
namespace {

using namespace Engine;

constexpr float RamKnockBackPower = 100;
constexpr float CrashScale = 8;

}  // namespace

void HitArea::Assemble() {
  AddTrigger<BoxCollider>(GetObject(), _size).OnTriggerEnter.Subscribe(*this, &HitArea::OnTriggerEnter);
}

void HitArea::OnTriggerEnter(Collider& other) {
  const auto player = ShipOf<MiniGamePlayerShip>(other);
  const auto pirate = GetObject().GetInParent<MiniGameEnemyShip>();
  // Other objects are ignored, and so is a pirate that is still shrinking after its defeat.
  if (!player || player->IsDestroyed() || pirate->IsDestroyed()) return;
  GeneralServicesManager::Sounds().PlayCannonHitSfx();
  ParticleEffects::PlayAt(ParticleEffects::Explosion, (player->Muzzle() + pirate->Muzzle()) / 2.0f,
                          CrashScale);
  // Both ships lose the same amount, once for each entry: they have to part and meet again before
  // it counts anew.
  pirate->GetDamage(Damage);
  player->BounceBack(GetObject().Position(), RamKnockBackPower);
  player->GetDamage(Damage);
}

void TriggerArea::Assemble() {
  GetObject().SetTag(SeaBattleTags::TriggerArea);
  Collider& range = AddTrigger<SphereCollider>(GetObject(), _range);
  range.OnTriggerEnter.Subscribe(*this, [this](Collider& other) { Report(other, true); });
  // Without the exit the pirate would go on firing at a ship that has left its range.
  range.OnTriggerExit.Subscribe(*this, [this](Collider& other) { Report(other, false); });
}

void TriggerArea::Report(const Collider& other, bool isInRange) {
  if (ShipOf<MiniGamePlayerShip>(other))
    GetObject().GetInParent<MiniGameEnemyShip>()->PlayerInRange(isInRange);
}

}  // namespace Brinehold
