/*
 * Counts down to the start of a game in a routine that is spread over many frames. Build has to
 * come first: it stacks the discs and the label and hides them. RunCountdown then shows them and
 * starts Count, which fills the gold disc anew for each number, ends on a word without the ring,
 * and calls back.
 */
#include "exploration/mini_games/power_charge/countdown_ui.h"

#include "engine/scene/time.h"
#include "exploration/mini_games/mini_game_hud.h"
#include "shell/kit/kit.h"
#include "state/services/general_services_manager.h"
#include "state/services/sounds_manager.h"

namespace Brinehold {
namespace {

using namespace Engine;

constexpr int FirstNumber = 3;
constexpr char StartText[] = "GO!";
constexpr float StartTextSeconds = 0.5f;
constexpr float Diameter = 330;
constexpr float RingWidth = 28;
constexpr float FontSize = 170;

}  // namespace

void CountdownUI::Build(Kit& ui) {
  ui.Panel([&] {
    ui.Shape(Theme::Chip, Ui::FullyRound).Size(Diameter + RingWidth);
    // The navy disc on top is 330 - 2 * 28 = 274 wide, so a gold ring of 28 stays visible.
    _progressBar = ui.Shape(Theme::Gold, Ui::FullyRound).Size(Diameter);
    ui.Shape(Theme::Navy, Ui::FullyRound).Size(Diameter - 2 * RingWidth);
  });
  _countDownText = ui.Label(Style::Banner).Name("CountDownText").Anchor(Ui::Anchor::Center);
  _countDownText->SetFontSize(FontSize);
  _progressBar->SetFillFrom(Ui::FillFrom::Radial);
  SetActive(false);
}

void CountdownUI::RunCountdown(Action onComplete) {
  SetActive(true);
  StartRoutine(Count(std::move(onComplete)));
}

Routine CountdownUI::Count(Action onComplete) {
  // The panel around the three discs. The label lies outside it and so can stay when the ring is
  // hidden.
  Object& ring = *_progressBar->GetObject().Parent();
  ring.SetActive(true);
  for (int count = FirstNumber; count > 0; --count) {
    Show(std::to_string(count));
    GeneralServicesManager::Sounds().PlayButtonClickSfx();
    // Each number starts from zero, and what the last frame ran over is dropped, so a number lasts
    // a second or up to a frame longer.
    for (float currentTime = 0; currentTime < 1; currentTime += Time::Delta()) {
      _progressBar->SetFillAmount(currentTime);
      co_await NextFrame{};
    }
  }

  ring.SetActive(false);
  Show(StartText);
  GeneralServicesManager::Sounds().PlayMiniGameStepSuccessSfx();
  co_await Seconds{StartTextSeconds};
  if (onComplete) onComplete();
  SetActive(false);
}

void CountdownUI::Show(std::string_view text) {
  _countDownText->SetText(text);
  MiniGameHud::PopIn(_countDownText->GetObject());
}

}  // namespace Brinehold
