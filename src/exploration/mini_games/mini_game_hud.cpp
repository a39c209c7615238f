/*
 * Puts up the on-screen pieces the games share: a prompt with a pulsing hand, a spring-in for an
 * object, and the word that closes a game. Both announcements go through Announce, which builds a
 * canvas of its own, so the word does not depend on the caller's UI and needs no clean-up by the
 * caller. The haptic is fired straight after the word is set going, without waiting for its
 * animation.
 */
#include "exploration/mini_games/mini_game_hud.h"

#include "engine/tween/tweens.h"
#include "shell/effects/sparkles.h"
#include "shell/kit/kit.h"
#include "shell/popups/sorting_order.h"
#include "state/services/general_services_manager.h"
#include "state/services/vibrix_manager.h"

namespace Brinehold {
namespace {

using namespace Engine;

constexpr float PromptBottom = 110;
constexpr float PromptFontSize = 50;
constexpr float HandSize = 88;
constexpr float HandPressedScale = 0.75f;
constexpr float PopSeconds = 0.35f;
constexpr float BannerSeconds = 1.1f;
const Vec2 BannerPlace{0.5f, 0.24f};
constexpr int WinSparkles = 26;

void Announce(std::string_view text, Color color, int sparkleCount) {
  Kit ui;
  Ref<Object> banner;
  Object& canvas =
      ui.ScreenCanvas(
            SortingOrder::MiniGame,
            [&] {
              ui.Add<Sparkles>().Anchors(BannerPlace, BannerPlace)->Burst({.Tint = color}, sparkleCount);
              banner = ui.Label(Style::Banner, text).Tint(color).Anchors(BannerPlace, BannerPlace);
            })
          .Name("Outcome")
          .Untouchable()
          .GetObject();

  banner->SetLocalScale(0);
  // Up in 0.35 seconds, held for 1.1 and down in 0.35: the canvas, with the sparkles and the word
  // on it, is destroyed after 1.8 seconds.
  Sequence{canvas}
      .Append(Tweens::Scale(*banner, 1, PopSeconds).SetEase(Ease::OutBack))
      .AppendInterval(BannerSeconds)
      .Append(Tweens::Scale(*banner, 0, PopSeconds).SetEase(Ease::InBack))
      .AppendCallback([&canvas] { Destroy(canvas); });
}

}  // namespace

void MiniGameHud::BuildPrompt(Kit& ui, std::string_view text) {
  const auto prompt = ui.Chip(Sprite{"icons/hand"}, text)
                          .Name("Prompt")
                          .Padding(Theme::Gap * 2, Theme::SmallGap)
                          .Anchor(Ui::Anchor::Bottom, {0, PromptBottom});
  prompt->Caption().SetFontSize(PromptFontSize);
  prompt->Icon().GetRect().SetSize(Vec2{HandSize});
  // Yoyo runs every other loop backwards, so the hand presses and lets go in 0.7 seconds. The
  // tween sits on the icon alone and so does not fight PopIn, which scales the whole prompt.
  Tweens::Scale(prompt->Icon().GetObject(), HandPressedScale, PopSeconds)
      .SetEase(Ease::InOutSine)
      .SetLoops(Forever, LoopType::Yoyo);
  PopIn(prompt.GetObject());
}

void MiniGameHud::PopIn(Object& object) {
  object.SetLocalScale(0);
  Tweens::Scale(object, 1, PopSeconds).SetEase(Ease::OutBack);
}

void MiniGameHud::AnnounceWin(std::string_view text) {
  Announce(text, Theme::Gold, WinSparkles);
  GeneralServicesManager::Vibrix().PlaySuccessHaptic();
}

void MiniGameHud::AnnounceLoss(std::string_view text) {
  Announce(text, Theme::White, 0);
  GeneralServicesManager::Vibrix().PlayFailureHaptic();
}

}  // namespace Brinehold
