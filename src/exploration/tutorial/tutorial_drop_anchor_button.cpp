/*
 * Offers an anchor button under a bobbing hand, and on a tap makes the islands rise. Build hides
 * the button and arranges two timers to show it, one from the player's first fix and one from
 * Build itself. DropAnchor then hides it for good and tells the listeners.
 */
#include "exploration/tutorial/tutorial_drop_anchor_button.h"

#include "engine/tween/tweens.h"
#include "engine/ui/tweens.h"
#include "exploration/hud/anchor_drop.h"
#include "exploration/player/player_controller.h"
#include "state/util/constants.h"

namespace Brinehold {
namespace {

using namespace Engine;

constexpr float HandSize = 200;
constexpr float HandDegrees = 45;  // Turns the picture to point down.
constexpr float HandImageYChange = -30;
constexpr float HandImageDuration = 1;
constexpr float RisingSeconds = 1.2f;
constexpr float RisingStartScale = 0.1f;

}  // namespace

TutorialDropAnchorButton::TutorialDropAnchorButton(PlayerController& playerController,
                                                   std::vector<Ref<Object>> islands)
    : _playerController(playerController), _islands(std::move(islands)) {}

void TutorialDropAnchorButton::Build(Kit& ui) {
  ui.Column([&] {
      const auto hand = ui.Icon(Sprite{"icons/hand"}, HandSize).Rotate(HandDegrees).Untouchable();
      // Half a second one way and half a second back make one bob in HandImageDuration.
      Tweens::AnchoredMoveY(hand.GetRect(), HandImageYChange, HandImageDuration / 2)
          .SetEase(Ease::InOutSine)
          .SetLoops(Forever, LoopType::Yoyo);
      AnchorDrop::BuildButton(ui).OnClick(*this, &TutorialDropAnchorButton::DropAnchor);
    })
      .Gap(Theme::Gap)
      .Align(Ui::Align::Center);

  SetActive(false);
  _playerController->OnInitialized.Subscribe(*this, [this] { ShowAfter(Constants::OneSecond); });
  // OnInitialized is raised once, so this timer also covers a fix that came before Build or never
  // comes.
  ShowAfter(LongestWaitSeconds);
}

void TutorialDropAnchorButton::ShowAfter(float seconds) {
  // The flag is read when the timer fires, not when it is set, so a late timer cannot bring back a
  // used button.
  Tweens::DelayedCall(*this, seconds, [this] { SetActive(!_isDropped); }).IgnoreTimeScale();
}

void TutorialDropAnchorButton::DropAnchor() {
  _isDropped = true;
  SetActive(false);
  for (const Ref<Object>& island : _islands) {
    island->SetActive(true);
    island->SetLocalScale(RisingStartScale);
    Tweens::Scale(*island, 1, RisingSeconds).SetEase(Ease::OutBack);
  }
  // The splash needs at least one island. OnDropped follows at once, while the islands are still
  // growing.
  AnchorDrop::PlaySplash(_islands.front()->Position());
  OnDropped.Raise();
}

}  // namespace Brinehold
