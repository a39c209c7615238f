/*
 * Gives the mini-game activity its chest: the preset for a tier, the toast for a find, and a model
 * that sits low and bobs.
 */
#include "exploration/activities/floating_chest.h"

#include "exploration/animations/water_bob.h"
#include "state/data/activity_presets.h"
#include "state/data/common_game_assets.h"

namespace Brinehold {

NotificationInfo FloatingChest::ChestNotificationInfo() {
  return {ChestFoundNotificationDescription,
          CommonGameAssets::GetRandomActivityIcon(RandomActivityType::FloatingChest)};
}

const ExplorationActivityPreset& FloatingChest::LoadActivityPreset(int tier) {
  return CommonGameAssets::GetChestActivityPreset(tier);
}

void FloatingChest::Dress(Engine::Object& model) {
  constexpr float Draught = 0.15f;
  // A local offset, so it is measured from the model's parent and not from the world's origin.
  model.SetLocalPosition({0, -Draught, 0});
  model.Add<WaterBob>();
}

}  // namespace Brinehold
