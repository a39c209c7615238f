/*
 * Represents a duration as one signed tick count, with conversions, arithmetic and comparison.
 * Results pass through the private constructor, which clamps them to MaxTicks in either direction,
 * so they saturate instead of wrapping. The factories that take a double, and scaling by a factor,
 * first go through Of, which limits and rounds to the nearest tick.
 */
#pragma once

#include <algorithm>
#include <compare>
#include <cstdint>

namespace Brinehold {

// A signed length of wall-clock time, in ticks of 100 nanoseconds.
class TimeSpan {
 public:
  static constexpr int64_t TicksPerSecond = 10'000'000;
  static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
  static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
  static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

  constexpr TimeSpan() = default;

  static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
  static constexpr TimeSpan FromSeconds(double seconds) { return Of(seconds, TicksPerSecond); }
  static constexpr TimeSpan FromMinutes(double minutes) { return Of(minutes, TicksPerMinute); }
  static constexpr TimeSpan FromHours(double hours) { return Of(hours, TicksPerHour); }
  static constexpr TimeSpan FromDays(double days) { return Of(days, TicksPerDay); }

  constexpr int64_t Ticks() const { return _ticks; }
  // The whole span in this unit, not a clock field: 90 seconds give 90 here and 1.5 in
  // TotalMinutes.
  constexpr double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }
  constexpr double TotalMinutes() const { return static_cast<double>(_ticks) / TicksPerMinute; }
  constexpr double TotalHours() const { return static_cast<double>(_ticks) / TicksPerHour; }
  constexpr double TotalDays() const { return static_cast<double>(_ticks) / TicksPerDay; }

  // Two spans at the limit add up to 8e18, which still fits int64_t (about 9.2e18), and the
  // constructor then brings the sum back to 4e18.
  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(_ticks + other._ticks); }
  constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(_ticks - other._ticks); }
  constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }
  // The span itself serves as the unit: 3 ticks times 0.5 make 1.5, which rounds to 2.
  constexpr TimeSpan operator*(double factor) const { return Of(factor, _ticks); }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  // Longer than the calendar, yet short enough that a sum of two spans cannot overflow.
  static constexpr int64_t MaxTicks = 4'000'000'000'000'000'000;

  constexpr explicit TimeSpan(int64_t ticks) : _ticks(std::clamp(ticks, -MaxTicks, MaxTicks)) {}

  static constexpr TimeSpan Of(double count, int64_t ticksEach) {
    constexpr double limit = MaxTicks;
    // Clamped while still a double, because casting a double outside the range of int64_t is
    // undefined.
    const double ticks = std::clamp(count * static_cast<double>(ticksEach), -limit, limit);
    // The cast drops the fraction, so half a tick is added away from zero first: 2.5 becomes 3 and
    // -2.5 becomes -3.
    return TimeSpan(static_cast<int64_t>(ticks < 0 ? ticks - 0.5 : ticks + 0.5));
  }

  int64_t _ticks = 0;
};

}  // namespace Brinehold
