#pragma once

#include <utility>
#include <vector>

#include "exploration/activities/random_exploration_activity.h"
#include "state/data/mission_objective.h"

namespace Brinehold {

class FoamTrailEffect;
struct PiratesActivityPreset;

// Sails straight past the player, who may pick a fight.
class PirateShip final : public RandomExplorationActivity {
 public:
  static constexpr float ShipSpeed = 15;  // Metres a second.
  // How far from the player's ship it may aim.
  static constexpr std::pair<float, float> MovementOffset{100, 200};

  PirateShip() : RandomExplorationActivity(ActivityColliderType::Box, MapScale) {}

  RandomActivityType GetRandomActivityType() const override { return RandomActivityType::PirateShip; }
  void OnCreated(Engine::Vec3 position, Engine::Object& currentTarget, int tier) override;
  void Release() override;

  const PiratesActivityPreset& ActivityPreset() const;
  std::vector<MissionObjective> GetMissionObjectives() const;

 private:
  static constexpr float MapScale = 3.6f;

  void Update() override;
  const ExplorationActivityPreset& LoadActivityPreset(int tier) override;
  void OnVisualLoaded();

  bool _isSailing = false;
  Engine::Ref<FoamTrailEffect> _foamTrailEffect;
};

}  // namespace Brinehold
