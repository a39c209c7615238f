/*
 * Declares the survivor, who differs from the chest mainly in overriding the click, so that a full
 * cabin can hold the game back.
 */
#pragma once

#include "exploration/activities/exploration_activity_with_mini_game.h"
#include "shell/toasts/notification_info.h"

namespace Brinehold {

class SurvivorAnimation;

// Someone on a raft, whom the power-charge game hauls in if the cabin has room.
class Survivor final : public ExplorationActivityWithMiniGame {
 public:
  static constexpr char SurvivorFoundNotificationDescription[] =
      "<color=#A9301DFF><style=BoldUppercase>survivor</style></color> rescued!";

  static NotificationInfo SurvivorNotificationInfo();

  Survivor() : ExplorationActivityWithMiniGame(ActivityColliderType::Sphere, MapScale) {}

  RandomActivityType GetRandomActivityType() const override { return RandomActivityType::Survivor; }

 private:
  static constexpr float MapScale = 10;

  const ExplorationActivityPreset& LoadActivityPreset(int tier) override;
  void Dress(Engine::Object& model) override;
  // Replaces the base step that switches interaction off and raises OnClicked, so it must call
  // that step itself to let a click through.
  void OnActivityClicked() override;

  // Asked again at each click, so room made meanwhile counts.
  static bool CanRescueSurvivor();
  void OnShipsCabinFull();

  Engine::Ref<SurvivorAnimation> _animation;
};

}  // namespace Brinehold
