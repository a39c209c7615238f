/*
 * Keeps timers by name and polls them from Update, firing those that are due. All registrations
 * end in Register, which ties the callback to its owner as an event subscription. Find treats a
 * timer without subscribers as absent, and the other methods rely on that to tell live timers from
 * dead ones.
 */
#include "state/services/time_watcher.h"

#include <utility>

#include "engine/scene/time.h"
#include "state/util/text_extensions.h"

namespace Brinehold {

using namespace Engine;

void TimeWatcher::RegisterNewTimerEvent(const std::string& eventName, DateTime fireDate, Owner owner,
                                        Action onEventFired) {
  Register(eventName, TimerEvent(fireDate), /*firesOnce=*/true, std::move(owner), std::move(onEventFired));
}

void TimeWatcher::RegisterEndLessTimerEvent(const std::string& eventName, DateTime startDate,
                                            TimeSpan interval, Owner owner, Action onEventFired) {
  Register(eventName, TimerEvent(startDate, interval), /*firesOnce=*/false, std::move(owner),
           std::move(onEventFired));
}

void TimeWatcher::RegisterEndLessTimerEvent(const std::string& eventName, Owner owner, Action onEventFired) {
  // The minimum date is due at every check, and without an interval ScheduleNextEvent leaves it
  // unchanged.
  Register(eventName, TimerEvent(DateTime::MinValue()), /*firesOnce=*/false, std::move(owner),
           std::move(onEventFired));
}

void TimeWatcher::UnregisterTimerEvent(const std::vector<std::string>& eventNames) {
  for (const std::string& eventName : eventNames) UnregisterTimerEvent(eventName);
}

std::string TimeWatcher::GetTimerEventDescription(const std::string& eventName) const {
  const TimerEvent* timer = Find(eventName);
  return timer ? TextExtensions::ToTimeFormat(timer->FireDate() - Now(), /*simplified=*/true) : "";
}

void TimeWatcher::Update() {
  if (_timerEvents.empty()) return;
  if (_eventsTimer >= EventsCheckInterval) {
    CheckEvents();
    _eventsTimer = 0;
  }
  // Added after the test, so a check runs on the frame after the sum reaches 5. With no timers the
  // sum stands still.
  _eventsTimer += Time::UnscaledDelta();
}

void TimeWatcher::Register(const std::string& eventName, TimerEvent timer, bool firesOnce, Owner owner,
                           Action onEventFired) {
  // An entry whose owner is gone does not block the name; the assignment below replaces it.
  if (Find(eventName)) return;
  timer.OnEventFired.Subscribe(std::move(owner), std::move(onEventFired));
  _timerEvents[eventName] = {std::make_shared<TimerEvent>(std::move(timer)), firesOnce};
}

// A timer whose owner is gone no longer counts.
const TimerEvent* TimeWatcher::Find(const std::string& eventName) const {
  const Registration* registration = _timerEvents.TryGet(eventName);
  return registration && registration->Timer->OnEventFired.HasSubscribers() ? registration->Timer.get()
                                                                            : nullptr;
}

void TimeWatcher::CheckEvents() {
  // Callbacks may add or erase timers, which must not disturb the loop. The copy shares the
  // TimerEvent objects, so rescheduling reaches the registered ones.
  const auto snapshot = _timerEvents;
  for (const auto& [name, registration] : snapshot) {
    TimerEvent& timer = *registration.Timer;
    if (!timer.ShouldEventBeFired()) continue;
    timer.FireEvent();
    // An hourly timer due at 10:00 and first checked at 12:30 fires and moves to 11:00, then fires
    // at the next two checks and rests at 13:00.
    timer.ScheduleNextEvent();
    // The callback may have put a new timer under the name.
    if (registration.FiresOnce && Find(name) == &timer) UnregisterTimerEvent(name);
  }
}

}  // namespace Brinehold
