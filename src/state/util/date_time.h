#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "state/util/time_span.h"

namespace Brinehold {

enum class DateTimeKind : uint8_t { Unspecified, Utc, Local };

// A date and time of the years 1 to 9999. A local date remembers its offset from UTC and dates
// compare as moments, so a countdown stays right when the player crosses into another time zone.
// The default is the minimum date, which the game uses for "never".
class DateTime {
 public:
  constexpr DateTime() = default;

  static constexpr DateTime MinValue() { return {}; }
  // The device's wall clock.
  static DateTime Now();
  static DateTime UtcNow();
  // Reads what ToString writes; nothing for any other text.
  static std::optional<DateTime> Parse(std::string_view text);

  // ISO 8601: "2026-06-01T12:00:00.25+02:00", with "Z" for UTC and no zone when unspecified.
  std::string ToString() const;

  DateTimeKind Kind() const { return _kind; }
  bool IsMinValue() const { return _ticks == 0; }

  // Sums stop at the ends of the calendar.
  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

  TimeSpan operator-(const DateTime& other) const {
    return TimeSpan::FromTicks(UtcTicks() - other.UtcTicks());
  }
  bool operator==(const DateTime& other) const { return UtcTicks() == other.UtcTicks(); }
  std::strong_ordering operator<=>(const DateTime& other) const { return UtcTicks() <=> other.UtcTicks(); }

 private:
  DateTime(int64_t ticks, DateTimeKind kind, int offsetMinutes);

  int64_t UtcTicks() const { return _ticks - _offsetMinutes * TimeSpan::TicksPerMinute; }

  int64_t _ticks = 0;  // Since 0001-01-01T00:00:00, as the clock on the wall shows it.
  int16_t _offsetMinutes = 0;
  DateTimeKind _kind = DateTimeKind::Unspecified;
};

}  // namespace Brinehold
