/*
 * Shows a caption with a remaining time, asking the given function for new text at each interval.
 */
#include "screens/trade/countdown.h"

#include "shell/kit/kit.h"
#include "state/util/constants.h"

namespace Brinehold {

void Countdown::Build(Kit& ui) {
  _timerText = ui.Chip(Sprite{"icons/clock"}).Name("TimerText").AlignSelf(Ui::Align::Center);
}

void Countdown::Run(std::function<std::string()> timeLeft) {
  // Without this, an earlier loop would go on writing its own time over the new one.
  StopAllRoutines();
  StartRoutine(Count(std::move(timeLeft)));
}

Engine::Routine Countdown::Count(std::function<std::string()> timeLeft) {
  for (;;) {
    const std::string time = timeLeft();
    _timerText->SetActive(!time.empty());
    _timerText->SetText(_caption + " " + time);
    co_await Constants::ThirtySecondsInterval;
  }
}

}  // namespace Brinehold
