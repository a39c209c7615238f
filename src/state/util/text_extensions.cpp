/*
 * Changes letter case, converts between ids and display names, and writes time spans as text. The
 * case functions work byte by byte through Lower and Upper, so the bytes of multi-byte UTF-8
 * letters pass through unchanged. Each function that yields text builds a new string and leaves
 * its input alone.
 */
#include "state/util/text_extensions.h"

#include <fmt/core.h>

#include <algorithm>

#include "state/util/constants.h"

namespace Brinehold::TextExtensions {
namespace {

// Not std::tolower and std::toupper, which follow the device's language.
char Lower(char letter) {
  return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

char Upper(char letter) {
  return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

}  // namespace

std::string ToLower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), Lower);
  return lower;
}

std::string ToUpper(std::string_view text) {
  std::string upper(text);
  std::transform(upper.begin(), upper.end(), upper.begin(), Upper);
  return upper;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  // Given both ends, std::equal also compares the lengths, so "gem" and "gems" differ.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return Lower(x) == Lower(y); });
}

std::string Capitalize(std::string_view word) {
  std::string text = ToLower(word);
  // front() on an empty string is undefined, hence the test.
  if (!text.empty()) text.front() = Upper(text.front());
  return text;
}

std::string ToId(std::string_view text) {
  std::string id = ToLower(text);
  std::replace(id.begin(), id.end(), ' ', '_');
  return id;
}

// Does not always undo ToId, as each word gets a capital: "Isle of Fog" becomes "isle_of_fog" and
// comes back as "Isle Of Fog".
std::string ToName(std::string_view id) {
  std::string name;
  bool startsWord = true;
  for (const char letter : id) {
    name += letter == '_' ? ' ' : startsWord ? Upper(letter) : Lower(letter);
    startsWord = letter == '_';
  }
  return name;
}

std::string ToTimeFormat(TimeSpan timeSpan, bool simplified, bool trimSeconds, bool uppercase) {
  const int64_t ticks = timeSpan.Ticks();
  const bool underAMinute = ticks < TimeSpan::TicksPerMinute;
  // Returned as it stands; uppercase has no effect on it.
  if (underAMinute && simplified) return Constants::LessThanMinuteTimeText;

  const int64_t seconds = ticks % TimeSpan::TicksPerMinute / TimeSpan::TicksPerSecond;
  std::string text;
  // The tests look at the whole span, not at the remainder, so zero units below a larger one are
  // still written: exactly one day gives "1d 0h 0m 0s".
  if (ticks >= TimeSpan::TicksPerDay) text += fmt::format("{}d ", ticks / TimeSpan::TicksPerDay);
  if (ticks >= TimeSpan::TicksPerHour)
    text += fmt::format("{}h ", ticks % TimeSpan::TicksPerDay / TimeSpan::TicksPerHour);
  if (!underAMinute) text += fmt::format("{}m ", ticks % TimeSpan::TicksPerHour / TimeSpan::TicksPerMinute);
  // Below a minute the seconds stay even when they are 0, so a zero span gives "0s" and the text
  // is never empty.
  const bool dropSeconds = !underAMinute && (simplified || (trimSeconds && seconds == 0));
  if (!dropSeconds) text += fmt::format("{}s ", seconds);
  // Removes the space after the last part; at least one part has been written by now.
  text.pop_back();
  return uppercase ? ToUpper(text) : text;
}

}  // namespace Brinehold::TextExtensions
