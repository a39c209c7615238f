/*
 * Builds an island from two spheres, a solid rock in the middle and a wider trigger along the
 * shore on a child object. When the player's ship enters the trigger, the child calls its parent
 * island, which damages the ship, throws it back and jolts the ground model.
 */
#include "missions/sea/arena/sea_battle_island.h"

#include "engine/animation/animator.h"
#include "engine/render/model_instance.h"
#include "engine/tween/tweens.h"
#include "missions/sea/contacts.h"
#include "missions/sea/ships/mini_game_player_ship.h"
#include "state/services/general_services_manager.h"
#include "state/services/sounds_manager.h"
#include "state/util/helmforge_constants.h"

namespace Brinehold {
namespace {

using namespace Engine;

constexpr float ModelRadius = 10;
constexpr float ModelScale = SeaBattleIsland::Radius / ModelRadius;
// With an island radius of 30 the shore lies at 27 and the rock at 21, which leaves 6 units
// between the first touch and solid ground.
constexpr float ShoreRadius = SeaBattleIsland::Radius * 0.9f;  // The shores are ragged; err on the kind side.
constexpr float RockRadius = SeaBattleIsland::Radius * 0.7f;  // Solid, so that not even a dodge gets through.
constexpr float KnockBackPower = 140;
constexpr float JoltSwell = 1.05f;
constexpr float JoltSeconds = 0.15f;

}  // namespace

void SeaBattleIsland::Assemble() {
  Object& object = GetObject();
  object.SetLayer(HelmforgeConstants::Layers::Island);
  object.Add<SphereCollider>(RockRadius);
  _groundModel = SpawnModel(_modelAddress, &object);
  _groundModel->SetLocalScale(ModelScale);
  _groundModel->Add<Animator>();
  Spawn<IslandTriggerArea>(&object);
}

void SeaBattleIsland::ImpactWithShip(MiniGamePlayerShip& ship) {
  ship.GetDamage(Damage);
  ship.BounceBack(GetObject().Position(), KnockBackPower);
  GeneralServicesManager::Sounds().PlayCannonHitSfx();
  // A jolt still running is stopped first, or two would pull at the same scale. The new one aims
  // at fixed sizes, 3.15 and then 3, so one cut short leaves no lasting change.
  _jolt.Kill();
  _jolt =
      Sequence{*this}
          .Append(Tweens::Scale(*_groundModel, ModelScale * JoltSwell, JoltSeconds).SetEase(Ease::OutQuad))
          .Append(Tweens::Scale(*_groundModel, ModelScale, JoltSeconds).SetEase(Ease::InQuad));
}

void IslandTriggerArea::Assemble() {
  AddTrigger<SphereCollider>(GetObject(), ShoreRadius)
      .OnTriggerEnter.Subscribe(*this, [this](Collider& other) {
        if (const auto player = ShipOf<MiniGamePlayerShip>(other)) {
          // The parent is used unchecked, so this component must be spawned beneath an island, as
          // SeaBattleIsland::Assemble does.
          GetObject().GetInParent<SeaBattleIsland>()->ImpactWithShip(*player);
        }
      });
}

}  // namespace Brinehold
