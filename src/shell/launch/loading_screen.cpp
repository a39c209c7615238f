/*
 * Shows the title art while a timed bar fills, then puts a play button in the bar's place. Build
 * makes everything at once with the button hidden, and Start sets off the animations and the
 * coroutine that moves the bar and finally swaps the two. A tap on the button hands over to the
 * scene loader.
 */
#include "shell/launch/loading_screen.h"

#include <fmt/core.h>

#include "engine/scene/time.h"
#include "engine/tween/tweens.h"
#include "shell/kit/kit.h"
#include "shell/scenes/scene_loader.h"
#include "state/services/general_services_manager.h"
#include "state/services/sounds_manager.h"
#include "state/util/constants.h"
#include "state/util/scene_index.h"

namespace Brinehold {
namespace {

using Engine::Ease;
namespace Tweens = Engine::Tweens;

constexpr float FillSeconds = 4;

constexpr Ui::Insets ScreenPadding{Theme::ScreenMargin, 120, Theme::ScreenMargin, 70};
constexpr float TitleSize = 164;
constexpr float TitleTilt = -4;
constexpr float EmblemSize = 150;
constexpr float BarWidth = 720;
constexpr float PlayButtonWidth = 480;
constexpr float PlayCaptionSize = 72;

constexpr float DriftScale = 1.06f;
constexpr float DriftSeconds = 12;
constexpr float ArrivalSeconds = 0.5f;
constexpr float TitleStartScale = 0.8f;
constexpr float BeckonScale = 1.05f;
constexpr float BeckonSeconds = 0.8f;

// Swings between the object's present scale and the given one without end. The seconds are for one
// way, so the key art takes 24 for a full swing.
void Breathe(Engine::Object& object, float scale, float seconds) {
  Tweens::Scale(object, scale, seconds)
      .SetEase(Ease::InOutSine)
      .SetLoops(Engine::Forever, Engine::LoopType::Yoyo);
}

}  // namespace

void LoadingScreen::Build(Kit& ui) {
  const auto keyArt = ui.Image("title/key_art").Fill().Store(_keyArt);
  // Cover crops the picture rather than leaving bars, and the drift only enlarges it, so the edges
  // stay out of sight.
  keyArt->SetFit(Ui::Image::Fit::Cover);
  ui.SafeArea([&] {
      BuildTitle(ui);
      _progress = ui.Column([&] {
                      _progressText = ui.Label(Style::Hud).Name("ProgressText");
                      _progressBar = ui.ProgressBar(Theme::Gold);
                    })
                      .Width(BarWidth)
                      .Gap(Theme::SmallGap)
                      .AlignSelf(Ui::Align::Center, Ui::Align::End);
      // Aligned to the same spot as the progress column, which is why it stays hidden until that
      // column goes.
      _playButton = ui.Button(Sprite{"icons/helm"}, "Play", Tone::Gold, ButtonSize::Large)
                        .Width(PlayButtonWidth)
                        .AlignSelf(Ui::Align::Center, Ui::Align::End)
                        .Hidden()
                        .OnClick(*this, &LoadingScreen::LoadTheArchipelagoScreen);
    }).Padding(ScreenPadding);
  _playButton->Caption().SetFontSize(PlayCaptionSize);
}

void LoadingScreen::BuildTitle(Kit& ui) {
  // Built at 0.8 of its size, because Start springs it up to 1.
  _title = ui.Column([&] {
               ui.Icon(Sprite{"icons/anchor"}, EmblemSize);
               ui.Label(Style::Banner, "Brinehold").Tint(Theme::Gold)->SetFontSize(TitleSize);
               ui.Chip({}, "Every walk is a voyage").Padding(Theme::Gap, 0).AlignSelf(Ui::Align::Center);
             })
               .Rotate(TitleTilt)
               .Scale(TitleStartScale)
               .AlignSelf(Ui::Align::Stretch, Ui::Align::Start);
}

void LoadingScreen::Start() {
  Breathe(*_keyArt, DriftScale, DriftSeconds);
  Tweens::Scale(*_title, 1, ArrivalSeconds).SetEase(Ease::OutBack);
  StartRoutine(LoadArchipelagoSceneCoroutine());
}

Engine::Routine LoadingScreen::LoadArchipelagoSceneCoroutine() {
  for (float elapsed = 0; elapsed < FillSeconds;) {
    elapsed += Engine::Time::Delta();
    // The last step usually overshoots: 4.01 of 4 seconds would be 1.0025, which the clamp turns
    // into a full bar.
    UpdateProgressUI(Engine::Clamp01(elapsed / FillSeconds));
    co_await Engine::NextFrame{};
  }
  // Keeps the full bar up for one more frame before the button replaces it.
  co_await Engine::NextFrame{};
  ShowPlayButton();
}

void LoadingScreen::UpdateProgressUI(float progress) {
  _progressBar->SetValue(progress);
  _progressText->SetText(fmt::format(Constants::PercentageSourceText, Engine::RoundToInt(progress * 100)));
}

void LoadingScreen::ShowPlayButton() {
  _progress->SetActive(false);
  Engine::Object& button = _playButton->GetObject();
  button.SetActive(true);
  // Set in the same call that activates the button, so it grows from nothing instead of showing at
  // full size first.
  button.SetLocalScale(0);
  // The beckoning waits for the arrival to end, since both animate the same scale and would fight
  // over it.
  Tweens::Scale(button, 1, ArrivalSeconds).SetEase(Ease::OutBack).OnComplete(button, [&button] {
    Breathe(button, BeckonScale, BeckonSeconds);
  });
}

void LoadingScreen::LoadTheArchipelagoScreen() {
  // The callback captures nothing, so it does not depend on this screen still being there when it
  // runs.
  SceneLoader::Instance().LoadScene(SceneIndex::Archipelago, {},
                                    [] { GeneralServicesManager::Sounds().StartPlayingBackgroundMusic(); });
}

}  // namespace Brinehold
