/*
 * Takes one game at a time from its launch to its finish. Both launches refuse while the stage is
 * busy, reward at once if the game is skipped, and otherwise fill a Round for SetStage, which
 * readies the screen and sends the camera over. The end of that blend leads to StartGame, where
 * the controller is made and its two outcomes are subscribed to. Each outcome takes the round,
 * lets the view act out its ending, and has OnCurrentMiniGameFinished put the screen back.
 */
#include "exploration/mini_games/mini_games_manager.h"

#include "engine/core/log.h"
#include "exploration/activities/exploration_activity_with_mini_game.h"
#include "exploration/mini_games/mini_game.h"
#include "exploration/mini_games/mini_game_controller.h"
#include "exploration/mini_games/mini_game_factory.h"
#include "exploration/mini_games/mini_game_helper.h"
#include "exploration/mini_games/mini_game_stage.h"
#include "exploration/mini_games/mini_game_view.h"
#include "shell/hud/top_bar.h"
#include "shell/kit/kit.h"
#include "shell/popups/sorting_order.h"
#include "state/data/common_game_assets.h"
#include "state/services/game_services_manager.h"
#include "state/services/monetization_service.h"

namespace Brinehold {

using namespace Engine;

MiniGamesManager::MiniGamesManager(Ref<IMiniGameHelper> helper, TopBar& topBar)
    : _miniGameHelper(std::move(helper)), _topBar(topBar) {}

void MiniGamesManager::Assemble() {
  const auto canvas = Kit{}.ScreenCanvas(SortingOrder::MiniGame).Name("MiniGameCanvas").Hidden();
  canvas.GetRect().SetHitArea(true);
  _uiContainer = canvas;
}

// The manager keeps no flag of its own. The stage's active state is what counts, so another user
// of the stage blocks a launch as well.
bool MiniGamesManager::IsBusy() const { return _miniGameHelper->GetMiniGameStage().IsActive(); }

bool MiniGamesManager::RefusesLaunch() const {
  if (IsBusy()) Log::Error("Only one game can be active at a time.");
  return IsBusy();
}

void MiniGamesManager::LaunchMiniGame(ExplorationActivityWithMiniGame& activityWithMiniGame,
                                      RewardCallback onRewardReceived) {
  // Has to come before TrySkipMiniGame, so that a refused launch reaches neither the skip nor the
  // reward.
  if (RefusesLaunch()) return;
  const ExplorationActivityPreset& preset = activityWithMiniGame.ActivityPreset();
  if (activityWithMiniGame.TrySkipMiniGame()) {
    if (onRewardReceived) onRewardReceived(preset);
    return;
  }
  SetStage({.Preset = &preset,
            .View = activityWithMiniGame.GetMiniGameView(),
            .Activity = activityWithMiniGame,
            .OnRewardReceived = std::move(onRewardReceived)});
}

bool MiniGamesManager::LaunchMiniGame(RandomActivityType randomActivityType, RewardCallback onRewardReceived,
                                      Action onFail) {
  if (RefusesLaunch()) return false;
  const ExplorationActivityPreset& preset = *CommonGameAssets::GetRandomActivityPreset(randomActivityType);
  if (GameServicesManager::Instance().GetMonetizationService().ShouldSkipMiniGame(randomActivityType)) {
    if (onRewardReceived) onRewardReceived(preset);
    return false;
  }
  // This round has no Activity, so StartGame has none to complete. The launch from the map, in
  // turn, leaves OnFail empty, and a loss there has no callback.
  SetStage({.Preset = &preset,
            .View = MiniGameFactory::CreateView(randomActivityType, preset),
            .OnRewardReceived = std::move(onRewardReceived),
            .OnFail = std::move(onFail)});
  return true;
}

void MiniGamesManager::SetStage(Round round) {
  _round = std::move(round);
  _topBar->HideTopBar();
  _uiContainer->SetActive(true);
  _miniGameHelper->OnMiniGameStarted(_round.View->Distance());

  MiniGameStage& stage = _miniGameHelper->GetMiniGameStage();
  // The view is hung on its spot before the camera is switched, because the switch snaps to the
  // view's focus at once and would otherwise settle on its former place.
  _round.View->Setup(stage.ActivitySpot(), _miniGameHelper->HelperTransform());
  // The controller is not made until the blend is over, so no game time passes while the camera
  // travels.
  stage.SwitchToMiniGameCamera(_round.View->Focus(), Guarded(*this, [this] { StartGame(); }));
}

void MiniGamesManager::StartGame() {
  // Done before the outcome is known, so that a win and a loss use up the activity alike.
  if (_round.Activity) _round.Activity->ActivityCompleted();

  Kit ui{*_uiContainer};
  MiniGameController& controller = MiniGameFactory::CreateController(ui, *_round.Preset, *_round.View);
  // Both subscriptions precede Launch, so that no outcome can be raised unheard.
  controller.GetMiniGame().OnSucceed.Subscribe(*this, &MiniGamesManager::OnSucceed);
  controller.GetMiniGame().OnEnded.Subscribe(*this, &MiniGamesManager::OnEnded);
  controller.Launch();
  InvokeMiniGameStateChanged(true);
}

// Both endings take the round first, as their callbacks may launch the next.
void MiniGamesManager::OnSucceed() {
  const Round round = std::exchange(_round, {});
  // The closure carries its own copy of the round, since _round has been emptied by the time it
  // runs.
  round.View->OnSuccess(Guarded(*this, [this, round] {
    // The finish comes before the reward. The other way round, a reward callback that launches the
    // next game would find the stage still busy and be refused.
    OnCurrentMiniGameFinished();
    if (round.OnRewardReceived) round.OnRewardReceived(*round.Preset);
  }));
}

void MiniGamesManager::OnEnded() {
  const Round round = std::exchange(_round, {});
  round.View->OnFail(Guarded(*this, [this] { OnCurrentMiniGameFinished(); }));
  // Called without waiting for the view's ending, unlike the reward for a win.
  if (round.OnFail) round.OnFail();
}

void MiniGamesManager::OnCurrentMiniGameFinished() {
  _topBar->ShowTopBar();
  _uiContainer->SetActive(false);
  _miniGameHelper->OnMiniGameFinished();
  // Raised last, so that listeners find the top bar and the stage already given back.
  InvokeMiniGameStateChanged(false);
}

}  // namespace Brinehold
