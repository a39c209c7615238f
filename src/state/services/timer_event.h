#pragma once

#include <optional>

#include "engine/core/event.h"
#include "state/util/date_time.h"

namespace Brinehold {

// One timer on the wall clock.
class TimerEvent {
 public:
  // With the minimum date it is due at every check; with an interval it repeats.
  explicit TimerEvent(DateTime fireDate, std::optional<TimeSpan> interval = std::nullopt)
      : _fireDate(fireDate), _interval(interval) {}

  DateTime FireDate() const { return _fireDate; }
  std::optional<TimeSpan> Interval() const { return _interval; }

  bool ShouldEventBeFired() const { return _fireDate.IsMinValue() || DateTime::Now() > _fireDate; }
  void FireEvent() const { OnEventFired.Raise(); }
  // Counts from the old date, not from now, so that missed intervals are caught up.
  void ScheduleNextEvent() {
    if (_interval) _fireDate += *_interval;
  }

  Engine::Event<> OnEventFired;

 private:
  DateTime _fireDate;
  std::optional<TimeSpan> _interval;
};

}  // namespace Brinehold
