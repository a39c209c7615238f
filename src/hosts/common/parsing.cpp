/*
 * Turns text into numbers and UTC seconds, answering nullopt for text that does not fit.
 * ParseTimestamp reads the date and time, then a fraction, and leaves the rest to ParseZone. The
 * public parsers first copy the view, since strtod and strptime need a terminating null.
 */
#include "hosts/common/parsing.h"

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <string>

namespace Brinehold {
namespace {

// Seconds east of Greenwich for "Z", "+02:00" or "-03:30".
std::optional<int> ParseZone(const std::string& zone) {
  if (zone.empty() || zone == "Z") return 0;
  if (zone[0] != '+' && zone[0] != '-') return std::nullopt;

  std::tm offset{};
  const char* end = strptime(zone.c_str() + 1, "%H:%M", &offset);
  if (!end || *end) return std::nullopt;
  // "-03:30" makes (3 * 60 + 30) * 60 = 12600, returned as -12600.
  const int seconds = (offset.tm_hour * 60 + offset.tm_min) * 60;
  return zone[0] == '-' ? -seconds : seconds;
}

}  // namespace

std::optional<double> ParseNumber(std::string_view text) {
  const std::string terminated(text);
  char* end = nullptr;
  const double value = std::strtod(terminated.c_str(), &end);
  // The end check refuses "12x"; isfinite refuses "inf", "nan" and overflow.
  if (text.empty() || end != terminated.c_str() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<double> ParseTimestamp(std::string_view text) {
  const std::string terminated(text);
  std::tm date{};
  char* rest = strptime(terminated.c_str(), "%Y-%m-%dT%H:%M:%S", &date);
  if (!rest) return std::nullopt;
  const double fraction = *rest == '.' ? std::strtod(rest, &rest) : 0.0;

  const auto offset = ParseZone(rest);
  if (!offset) return std::nullopt;
  // East is ahead of UTC, so 12:00 at +02:00 becomes 10:00 UTC.
  return static_cast<double>(timegm(&date)) - *offset + fraction;
}

}  // namespace Brinehold
