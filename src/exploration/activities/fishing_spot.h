#pragma once

#include "exploration/activities/random_exploration_activity.h"
#include "shell/toasts/notification_info.h"

namespace Brinehold {

// A shoal under gulls, where the fishing game is played.
class FishingSpot final : public RandomExplorationActivity {
 public:
  static constexpr char FishingSpotFoundNotificationDescription[] =
      "<color=#FFB310FF><style=BoldUppercase>fishing spot</style></color> found!";

  static NotificationInfo FishingNotificationInfo();

  FishingSpot() : RandomExplorationActivity(ActivityColliderType::Sphere, MapScale) {}

  RandomActivityType GetRandomActivityType() const override { return RandomActivityType::FishingSpot; }
  void OnCreated(Engine::Vec3 position, Engine::Object& currentTarget, int tier) override;

  const ExplorationActivityPreset& ActivityPreset() const { return GetExplorationActivityPreset(); }
  void OnFishingSpotClicked();
  // Shows the catch of a spot with that preset, which may be gone by then.
  static void OnFishingSuccess(const ExplorationActivityPreset& preset);

 private:
  static constexpr float MapScale = 8;

  const ExplorationActivityPreset& LoadActivityPreset(int tier) override;
  void AddStrayFish();
};

}  // namespace Brinehold
