/*
 * Draws the player's avatar in a round frame with a pointed tip and keeps it bobbing. Build has to
 * come before Start, which uses the pin and the portrait stored there. Start shows the present
 * avatar itself, since the subscription only brings later changes.
 */
#include "missions/saga/captain_pin.h"

#include "engine/ui/tweens.h"
#include "screens/avatar/player_info_ui.h"
#include "shell/kit/kit.h"
#include "state/services/game_services_manager.h"
#include "state/services/player_service.h"

namespace Brinehold {
namespace {

constexpr float HeadSize = 132;
constexpr float RimWidth = 9;
constexpr float TipSize = 56;
constexpr float TipLength = 14;
constexpr float BobHeight = 22;
constexpr float BobSeconds = 0.7f;

}  // namespace

void CaptainPin::Build(Kit& ui) {
  ui.Self().Untouchable();
  _pin = ui.Stack([&] {
             // A square on its corner, with its middle 14 above the foot of the head. Half its
             // diagonal is about 40, so some 26 of it stick out below as the tip.
             ui.Shape(Theme::White, RimWidth)
                 .Size(TipSize)
                 .Anchor(Ui::Anchor::Bottom, {0, TipLength})
                 .Pivot(Ui::Anchor::Center)
                 .Rotate(45);
             ui.Shape({.Top = Theme::Sea,
                       .Bottom = Theme::Navy,
                       .Radius = Ui::FullyRound,
                       .Border = RimWidth,
                       .BorderColor = Theme::White});
             _portrait = ui.Image().Fill(RimWidth);
           })
             .Size(HeadSize)
             .Margin({.Bottom = TipLength});
  // 132 / 2 - 9 = 57, half the width left inside the rim, which makes the image a full circle.
  _portrait->SetRadius(HeadSize / 2 - RimWidth);
}

void CaptainPin::Start() {
  Player& player = GameServicesManager::Instance().GetPlayerService().GetPlayer();
  ShowAvatar();
  player.OnAvatarChanged.Subscribe(*this, &CaptainPin::ShowAvatar);
  Engine::Tweens::AnchoredMoveY(*_pin, BobHeight, BobSeconds)
      .SetEase(Engine::Ease::InOutSine)
      .SetLoops(Engine::Forever, Engine::LoopType::Yoyo);
}

void CaptainPin::ShowAvatar() { _portrait->SetSprite(PlayerInfoUI::CurrentAvatar()); }

}  // namespace Brinehold
