/*
 * Runs the first voyage as a chain of steps, one for each call of ChangeState. A step hides or
 * shows an island's indicator, raises a hint and opens popups, whose callbacks lead on to the next
 * indicator. The state tells what the next call will do, not which popup is open. Rewards are
 * guarded by a count in the player's record and by a mark on the device, so a voyage that starts
 * over does not give them twice.
 */
#include "exploration/tutorial/tutorial_scene_controller.h"

#include "engine/core/log.h"
#include "engine/tween/tweens.h"
#include "exploration/player/player_controller.h"
#include "exploration/tutorial/tutorial_indicator.h"
#include "exploration/tutorial/tutorial_island_popup.h"
#include "exploration/tutorial/tutorial_manager.h"
#include "shell/popups/info_popup.h"
#include "shell/popups/popup_manager.h"
#include "shell/scenes/scene_loader.h"
#include "state/model/rewards_manager.h"
#include "state/save/save_manager.h"
#include "state/save/stowkey_save_manager.h"
#include "state/services/game_services_manager.h"
#include "state/services/player_service.h"
#include "state/util/constants.h"
#include "state/util/scene_index.h"

namespace Brinehold {
namespace {

using namespace Engine;

// Indexed by the value of TutorialStates, so both must keep the same order: Task is 2 and gives
// "Task".
constexpr const char* StateNames[] = {"AnchorButton", "Island1", "Task", "Island2", "Complete"};
constexpr float CameraSeconds = 2;
constexpr char FirstIslandRewardedKey[] = "TutorialIslandRewarded_1";
constexpr char SecondIslandRewardedKey[] = "TutorialIslandRewarded_2";

PlayerService& Players() { return GameServicesManager::Instance().GetPlayerService(); }

// The first voyage starts over after the game dies, so each of its islands gives its reward once: the reward
// is written at once with its mark in the player's record, and a claim made again goes straight on. Older
// versions kept the mark on the device alone, where it is still read and kept.
void ClaimIslandOnce(int island, const char* rewardedKey, Action onCompleted) {
  // The record holds the highest island rewarded. With 1 stored, island 1 is skipped and island 2
  // still pays; with 2 stored, both are skipped. The device's mark alone is enough to skip as
  // well.
  if (Players().GetPlayer().FirstVoyageRewards() >= island ||
      StowkeySaveManager::Load<int32_t>(rewardedKey, 0) != 0) {
    Log::Information("The reward of this island of the first voyage was given already");
    if (onCompleted) onCompleted();
    return;
  }
  PopupManager::ShowRewardsView(RewardsManager::GetIslandRewards(), std::move(onCompleted));
  Players().SetFirstVoyageRewards(island);
  // The count has to be set before this save, or a game that dies now could load a record without
  // it. With no save manager, the device's mark is still written below.
  if (SaveManager* saves = SaveManager::TryGetInstance()) saves->Save(false);
  StowkeySaveManager::Save<int32_t>(rewardedKey, 1);
}

void SetVisible(TutorialIndicator& indicator, bool isVisible) {
  if (isVisible) {
    indicator.Show();
  } else {
    indicator.Hide();
  }
}

}  // namespace

void TutorialSceneController::Start() {
  // Both islands stay hidden until their step, and the state remains AnchorButton until the first
  // ChangeState.
  VisibilityOfIsland1TutorialIndicator(false);
  VisibilityOfIsland2TutorialIndicator(false);
  _parts.Player->SetLockPositionUpdateState(true);
  OnHintChanged.Raise("Ahoy, Captain!\nDrop anchor to find land.");
}

void TutorialSceneController::ChangeState() {
  // Clears the old hint first, since a step that opens a popup raises its own only later, from a
  // callback.
  OnHintChanged.Raise({});
  switch (currentState) {
    case TutorialStates::AnchorButton:
      ShowFirstIsland();
      // The state moves on once the step has started, without waiting for its popups. After
      // VisitFirstIsland it is already Task while the island's window is open, and another call
      // would run OfferQuest, so the next call belongs to the next indicator's tap.
      currentState = TutorialStates::Island1;
      break;
    case TutorialStates::Island1:
      VisitFirstIsland();
      currentState = TutorialStates::Task;
      break;
    case TutorialStates::Task:
      OfferQuest();
      currentState = TutorialStates::Island2;
      break;
    case TutorialStates::Island2:
      VisitSecondIsland();
      currentState = TutorialStates::Complete;
      break;
    // The end of the chain: further calls only clear the hint and log.
    case TutorialStates::Complete:
      break;
  }
  Log::Information("Current State: {0}", StateNames[static_cast<int>(currentState)]);
}

void TutorialSceneController::ShowFirstIsland() {
  _parts.Overlay->SetActive(false);
  Tweens::Move(*_parts.VirtualCamera, _parts.CameraPos1, CameraSeconds);
  VisibilityOfIsland1TutorialIndicator(true);
  OnHintChanged.Raise("Land ho! Tap the island.");
}

void TutorialSceneController::VisitFirstIsland() {
  VisibilityOfIsland1TutorialIndicator(false);
  PopupManager::Show<TutorialIslandPopup>(*this, [this](TutorialIslandPopup& popup) {
    // The inner callback holds the guarded step and not the controller. If the scene is left, the
    // claim can still give its reward and only the explanation is dropped.
    popup.ShowPopup([explain = Then(&TutorialSceneController::ExplainRewards)] {
      ClaimIslandOnce(1, FirstIslandRewardedKey, explain);
    });
  });
}

void TutorialSceneController::ExplainRewards() {
  TutorialManager::ClaimRewards(Guarded(*this, [this] {
    // The first island's indicator serves twice. This time the state is Task, so the tap brings
    // the quest and not the reward.
    VisibilityOfIsland1TutorialIndicator(true);
    OnHintChanged.Raise("Somebody is waving.\nTap the island.");
    Log::Information("Claim rewards tutorial completed");
  }));
}

// However the notice is closed, the quest is taken.
void TutorialSceneController::OfferQuest() {
  VisibilityOfIsland1TutorialIndicator(false);
  PopupManager::Show<InfoPopup>(*this, [this](InfoPopup& popup) {
    popup.Show({.Title = Constants::NewQuestPopupTitle,
                .Message = Constants::GetNewQuestPopupMessage("Elias Farrow", "Find the Trade island"),
                .MessageTextAlignment = Text::Alignment::Left});
    // Closing the notice leads to the task page, or straight to the second island if that page was
    // seen.
    popup.OnPopupClosed.Subscribe(
        *this, [this] { TutorialManager::Tasks(Then(&TutorialSceneController::ShowSecondIsland)); });
  });
}

void TutorialSceneController::ShowSecondIsland() {
  VisibilityOfIsland2TutorialIndicator(true);
  OnHintChanged.Raise("There lies the Trade island.\nTap it!");
  MoveCamera(_parts.CameraPos2);
  // A camera move lasts two seconds, so the view rests near the island for about a second before
  // it draws back. The delay ignores the time scale, so slowed or paused game time does not hold
  // it up.
  Tweens::DelayedCall(*this, Constants::ThreeSeconds, [this] {
    MoveCamera(_parts.CameraPos3);
  }).IgnoreTimeScale();
}

// Passing FirstVoyageIslands brings the stored count to 2, the number IsTutorialCompleted asks for
// when the device's marks were lost.
void TutorialSceneController::VisitSecondIsland() {
  VisibilityOfIsland2TutorialIndicator(false);
  ClaimIslandOnce(TutorialManager::FirstVoyageIslands, SecondIslandRewardedKey,
                  Then(&TutorialSceneController::Finish));
}

void TutorialSceneController::Finish() {
  PopupManager::CloseRewardsView();
  // The completion mark is stored as soon as the page is requested, before the next scene loads.
  // The callback captures nothing, so it needs no guard.
  TutorialManager::CompleteTutorial(
      [] { SceneLoader::Instance().LoadScene(SceneIndex::Archipelago, {}, {}, Constants::ThreeSeconds); });
}

void TutorialSceneController::MoveCamera(const CameraPlace& place) {
  Object& camera = *_parts.VirtualCamera;
  // An earlier move may still be running, and two tweens would pull the camera to different
  // places.
  Tweens::KillAll(camera);
  Tweens::Move(camera, place.Position, CameraSeconds).SetEase(Ease::InOutSine);
  // Target and Position must differ, as the view direction is their difference.
  Tweens::Rotate(camera, LookRotation(place.Target - place.Position), CameraSeconds).SetEase(Ease::InOutSine);
}

void TutorialSceneController::VisibilityOfIsland1TutorialIndicator(bool isVisible) {
  SetVisible(*_parts.Island1TutorialIndicator, isVisible);
}

void TutorialSceneController::VisibilityOfIsland2TutorialIndicator(bool isVisible) {
  SetVisible(*_parts.Island2TutorialIndicator, isVisible);
}

Action TutorialSceneController::Then(void (TutorialSceneController::*step)()) {
  return Guarded(*this, [this, step] { (this->*step)(); });
}

}  // namespace Brinehold
