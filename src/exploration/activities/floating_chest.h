/*
 * Declares the chest, which adds only its type, preset, toast and model dressing; clicks,
 * completion and release are inherited.
 */
#pragma once

#include "exploration/activities/exploration_activity_with_mini_game.h"
#include "shell/toasts/notification_info.h"

namespace Brinehold {

// A chest adrift, which the hit-target game opens.
class FloatingChest final : public ExplorationActivityWithMiniGame {
 public:
  static constexpr char ChestFoundNotificationDescription[] =
      "<color=#FFB310FF><style=BoldUppercase>treasure</style></color> found!";

  static NotificationInfo ChestNotificationInfo();

  FloatingChest() : ExplorationActivityWithMiniGame(ActivityColliderType::Sphere, MapScale) {}

  // The base class also uses this type to pick the view of the game and to look up the skip.
  RandomActivityType GetRandomActivityType() const override { return RandomActivityType::FloatingChest; }

 private:
  static constexpr float MapScale = 19;  // As large as a thumb.

  const ExplorationActivityPreset& LoadActivityPreset(int tier) override;
  // Runs when the visual has loaded, so later than OnCreated may return.
  void Dress(Engine::Object& model) override;
};

}  // namespace Brinehold
