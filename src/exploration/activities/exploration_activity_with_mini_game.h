#pragma once

#include "exploration/activities/random_exploration_activity.h"

namespace Brinehold {

class MiniGameView;

// An activity that is won by a skill game. It is left behind at once when the car drives off.
class ExplorationActivityWithMiniGame : public RandomExplorationActivity {
 public:
  void OnCreated(Engine::Vec3 position, Engine::Object& currentTarget, int tier) override;

  const ExplorationActivityPreset& ActivityPreset() const { return GetExplorationActivityPreset(); }
  // A new view of its model, for the stage.
  MiniGameView& GetMiniGameView() const;
  // Completes the activity if the player owns the skip for its game.
  bool TrySkipMiniGame();

 protected:
  using RandomExplorationActivity::RandomExplorationActivity;

  virtual void Dress(Engine::Object& model) = 0;

 private:
  void Start() override;
};

}  // namespace Brinehold
