#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "state/services/timer_event.h"
#include "state/util/ordered_map.h"

namespace Brinehold {

// Named timers on the wall clock. They are checked every few seconds, so they fire a little late,
// and a repeating one catches up one interval at each check. They are not saved: their owners keep
// the dates and register them again. A timer ends with its owner, and a name that is taken keeps
// its timer: unregister it first to change the date.
class TimeWatcher : public Engine::Component {
 public:
  static constexpr float EventsCheckInterval = 5;  // Unscaled seconds.

  static DateTime Now() { return DateTime::Now(); }

  // Fires once.
  void RegisterNewTimerEvent(const std::string& eventName, DateTime fireDate, Engine::Owner owner,
                             Engine::Action onEventFired);
  // Fires at the start date and then at every interval.
  void RegisterEndLessTimerEvent(const std::string& eventName, DateTime startDate, TimeSpan interval,
                                 Engine::Owner owner, Engine::Action onEventFired);
  // Fires at every check.
  void RegisterEndLessTimerEvent(const std::string& eventName, Engine::Owner owner,
                                 Engine::Action onEventFired);

  void UnregisterTimerEvent(const std::string& eventName) { _timerEvents.erase(eventName); }
  void UnregisterTimerEvent(const std::vector<std::string>& eventNames);

  // The time left, as "1h 5m" or "< 1 min"; empty when there is no such timer.
  std::string GetTimerEventDescription(const std::string& eventName) const;

 private:
  struct Registration {
    std::shared_ptr<TimerEvent> Timer;  // Shared with a running check, as a callback may unregister it.
    bool FiresOnce = false;
  };

  void Update() override;

  void Register(const std::string& eventName, TimerEvent timer, bool firesOnce, Engine::Owner owner,
                Engine::Action onEventFired);
  const TimerEvent* Find(const std::string& eventName) const;
  void CheckEvents();

  OrderedMap<std::string, Registration> _timerEvents;
  float _eventsTimer = 0;
};

}  // namespace Brinehold
