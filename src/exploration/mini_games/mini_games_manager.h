#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "shell/hud/hud_events.h"
#include "state/util/enums.h"

namespace Brinehold {

class ExplorationActivityWithMiniGame;
class IMiniGameHelper;
class MiniGameView;
class TopBar;
struct ExplorationActivityPreset;

// Runs the game for a chest or a survivor, one at a time, on the stage of the scene's helper.
class MiniGamesManager final : public Engine::Component {
 public:
  // Is given the preset of what was won, and grants its rewards.
  using RewardCallback = std::function<void(const ExplorationActivityPreset&)>;

  MiniGamesManager(Engine::Ref<IMiniGameHelper> helper, TopBar& topBar);

  static void InvokeMiniGameStateChanged(bool state) { HudEvents::OnMiniGameStateChanged.Raise(state); }

  // From a launch until that game has wholly finished, and while the stage is used for fishing. A launch is
  // then refused: it calls nothing and uses nothing up.
  bool IsBusy() const;

  // For an activity on the map, which is gone afterwards whatever the outcome.
  void LaunchMiniGame(ExplorationActivityWithMiniGame& activityWithMiniGame, RewardCallback onRewardReceived);
  // For a stored chest or survivor. False if no game was started: it was refused, or the player owns the
  // skip and has been rewarded already. `onFail` comes at the loss, before the game has finished.
  bool LaunchMiniGame(RandomActivityType randomActivityType, RewardCallback onRewardReceived,
                      Engine::Action onFail);

 private:
  struct Round {
    const ExplorationActivityPreset* Preset = nullptr;
    Engine::Ref<MiniGameView> View;
    Engine::Ref<ExplorationActivityWithMiniGame> Activity{};
    RewardCallback OnRewardReceived;
    Engine::Action OnFail{};
  };

  void Assemble() override;

  bool RefusesLaunch() const;
  void SetStage(Round round);
  void StartGame();
  void OnSucceed();
  void OnEnded();
  void OnCurrentMiniGameFinished();

  Engine::Ref<IMiniGameHelper> _miniGameHelper;
  Engine::Ref<TopBar> _topBar;
  Engine::Ref<Engine::Object> _uiContainer;  // Also keeps touches from the scene and its controls.
  Round _round;
};

}  // namespace Brinehold
