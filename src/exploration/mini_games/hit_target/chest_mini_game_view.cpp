/*
 * Gives the lock game its chest: the model, the reactions to single attempts and the two endings.
 * Both endings pass onCompleted on to MiniGameView; the successful one wraps it, so that a puff
 * appears just before the caller's action runs.
 */
#include "exploration/mini_games/hit_target/chest_mini_game_view.h"

#include "exploration/animations/animations_manager.h"
#include "exploration/animations/chest_animation.h"
#include "exploration/mini_games/mini_game_hud.h"
#include "state/services/general_services_manager.h"
#include "state/services/sounds_manager.h"

namespace Brinehold {
namespace {

using namespace Engine;

constexpr float Draught = 0.1f;
constexpr float PuffHeight = 0.5f;

}  // namespace

MiniGameActivityAnimation& ChestMiniGameView::AddAnimation(Object& model) {
  model.SetLocalPosition({0, -Draught, 0});
  return model.Add<ChestAnimation>();
}

void ChestMiniGameView::OnAttemptFailed() {
  // The animation is looked up by type, and the sound plays even when it is not a ChestAnimation.
  if (const auto chest = activityAnimation.As<ChestAnimation>()) chest->RunAttemptFailAnimation();
  GeneralServicesManager::Sounds().PlayMiniGameStepFailSfx();
}

void ChestMiniGameView::OnAttemptSuccess() { GeneralServicesManager::Sounds().PlayMiniGameStepSuccessSfx(); }

void ChestMiniGameView::OnSuccess(Action onCompleted) {
  GeneralServicesManager::Sounds().PlayChestOpenSfx();
  MiniGameHud::AnnounceWin("Unlocked!");
  // The puff's position is worked out now and captured by value, so the callback does not need
  // this object's transform.
  MiniGameView::OnSuccess(
      [puff = GetObject().TransformPoint(Axis::Up * PuffHeight), onCompleted = std::move(onCompleted)] {
        AnimationsManager::ShowWhitePuffEffect(puff);
        onCompleted();
      });
}

void ChestMiniGameView::OnFail(Action onCompleted) {
  MiniGameView::OnFail(std::move(onCompleted));
  GeneralServicesManager::Sounds().PlayChestCloseSfx();
  MiniGameHud::AnnounceLoss("It sank!");
}

}  // namespace Brinehold
