/*
 * Makes DateTime values from the device's clock and from ISO 8601 text, and writes them back as
 * text. Everything meets in one count of ticks since the start of year 1, held as local wall time
 * beside its offset from UTC. Parse drives a Scanner from left to right, and the Scanner collects
 * errors so that Parse checks for them once, at the end. Every path to a value with ticks runs
 * through the private constructor, which keeps the count inside the calendar.
 */
#include "state/util/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "platform/device.h"

namespace Brinehold {
namespace {

using TickDuration = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;

// Days from 0001-01-01 to 1970-01-01. The chrono types count from the later date and DateTime from
// the earlier, so this is added on the way in and subtracted on the way out.
constexpr int64_t DaysBeforeUnixEpoch = 719'162;
constexpr int64_t DaysInCalendar = 3'652'059;
constexpr int64_t UnixEpochTicks = DaysBeforeUnixEpoch * TimeSpan::TicksPerDay;
constexpr int MinutesPerHour = 60;

int64_t TicksOf(Engine::UtcTime time) {
  return UnixEpochTicks + TickDuration(time.time_since_epoch()).count();
}

// Walks a date text from the left and remembers whether all of it was as expected.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : _rest(text) {}

  // Consumes the character only if it matches and doesn't count a mismatch as a failure, which
  // lets Parse probe for optional parts.
  bool Accept(char sign) {
    if (!_rest.starts_with(sign)) return false;
    _rest.remove_prefix(1);
    return true;
  }

  // A number of exactly that many digits, below the limit, and then the separator if one is given.
  int Number(int digits, int limit, char separator = '\0') {
    int number = 0;
    for (int i = 0; i < digits; ++i) number = number * 10 + Digit();
    // The limit itself is refused: a month is read with limit 13, so 12 passes and 13 fails.
    if (number >= limit || (separator != '\0' && !Accept(separator))) _failed = true;
    return number;
  }

  // The digits after a decimal point, in ticks.
  int64_t Fraction() {
    int64_t ticks = 0;
    int64_t worth = TimeSpan::TicksPerSecond;
    // The loop runs at least once, so a point without a digit after it fails. For "25" the digits
    // add two tenths and five hundredths of a second. Once worth has reached 0, further digits are
    // read but add nothing.
    do {
      worth /= 10;
      ticks += Digit() * worth;
    } while (AtDigit());
    return ticks;
  }

  bool EndedWell() const { return !_failed && _rest.empty(); }

 private:
  bool AtDigit() const { return !_rest.empty() && _rest.front() >= '0' && _rest.front() <= '9'; }

  // On a failure it yields 0 and consumes nothing, so callers can read on without checking.
  int Digit() {
    if (!AtDigit()) {
      _failed = true;
      return 0;
    }
    const int digit = _rest.front() - '0';
    _rest.remove_prefix(1);
    return digit;
  }

  std::string_view _rest;
  // Never cleared once set, so an early error survives later successful reads.
  bool _failed = false;
};

}  // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind, int offsetMinutes)
    : _ticks(std::clamp<int64_t>(ticks, 0, DaysInCalendar * TimeSpan::TicksPerDay - 1)),
      _offsetMinutes(static_cast<int16_t>(offsetMinutes)),
      _kind(kind) {}

DateTime DateTime::Now() {
  const Engine::IClock& clock = Engine::CurrentDevice().Clock;
  const Engine::UtcTime now = clock.UtcNow();
  // The offset is cut to whole minutes before it is added, because that is what gets stored.
  // UtcTicks then subtracts exactly what was added: 12:00 UTC at +120 minutes is kept as 14:00 and
  // compares as 12:00.
  const auto offset = std::chrono::duration_cast<std::chrono::minutes>(clock.UtcOffset(now));
  return {TicksOf(now + offset), DateTimeKind::Local, static_cast<int>(offset.count())};
}

DateTime DateTime::UtcNow() {
  return {TicksOf(Engine::CurrentDevice().Clock.UtcNow()), DateTimeKind::Utc, 0};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  Scanner scan(text);
  const std::chrono::year year(scan.Number(4, 10'000, '-'));
  const std::chrono::month month(scan.Number(2, 13, '-'));
  const std::chrono::day day(scan.Number(2, 32, 'T'));
  int64_t ticks = scan.Number(2, 24, ':') * TimeSpan::TicksPerHour;
  ticks += scan.Number(2, 60, ':') * TimeSpan::TicksPerMinute;
  ticks += scan.Number(2, 60) * TimeSpan::TicksPerSecond;
  if (scan.Accept('.')) ticks += scan.Fraction();

  DateTimeKind kind = DateTimeKind::Unspecified;
  int offsetMinutes = 0;
  if (scan.Accept('Z')) {
    kind = DateTimeKind::Utc;
  } else if (const bool behind = scan.Accept('-'); behind || scan.Accept('+')) {
    kind = DateTimeKind::Local;
    offsetMinutes = scan.Number(2, 24, ':') * MinutesPerHour;
    offsetMinutes += scan.Number(2, 60);
    if (behind) offsetMinutes = -offsetMinutes;
  }

  const std::chrono::year_month_day date(year, month, day);
  // The limits above let 2026-02-30 and month 0 through; date.ok() refuses them. This has to come
  // before the date is turned into days.
  if (!scan.EndedWell() || !date.ok()) return std::nullopt;
  ticks += UnixEpochTicks + std::chrono::sys_days(date).time_since_epoch().count() * TimeSpan::TicksPerDay;
  return DateTime(ticks, kind, offsetMinutes);
}

std::string DateTime::ToString() const {
  const std::chrono::days day(_ticks / TimeSpan::TicksPerDay - DaysBeforeUnixEpoch);
  const std::chrono::year_month_day date{std::chrono::sys_days(day)};
  std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", static_cast<int>(date.year()),
                                 static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                                 _ticks % TimeSpan::TicksPerDay / TimeSpan::TicksPerHour,
                                 _ticks % TimeSpan::TicksPerHour / TimeSpan::TicksPerMinute,
                                 _ticks % TimeSpan::TicksPerMinute / TimeSpan::TicksPerSecond);
  if (const int64_t fraction = _ticks % TimeSpan::TicksPerSecond; fraction != 0) {
    text += fmt::format(".{:07}", fraction);
    // Trailing zeros go, so a quarter of a second, ".2500000", becomes ".25". The fraction isn't 0
    // here, so the trimming stops at a digit and never reaches the point.
    text.erase(text.find_last_not_of('0') + 1);
  }
  if (_kind == DateTimeKind::Utc) text += 'Z';
  if (_kind == DateTimeKind::Local) {
    const int minutes = std::abs(_offsetMinutes);
    // The sign is taken from the whole offset, since the hours alone would lose it: -30 minutes is
    // "-00:30".
    text += fmt::format("{}{:02}:{:02}", _offsetMinutes < 0 ? '-' : '+', minutes / MinutesPerHour,
                        minutes % MinutesPerHour);
  }
  return text;
}

// Going through the constructor is what makes a sum stop at the calendar's ends. Kind and offset
// are kept.
DateTime DateTime::operator+(TimeSpan span) const { return {_ticks + span.Ticks(), _kind, _offsetMinutes}; }

}  // namespace Brinehold
