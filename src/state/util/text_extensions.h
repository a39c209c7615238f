#pragma once

#include <string>
#include <string_view>

#include "state/util/time_span.h"

// Letter case is changed and compared for ASCII letters only; other letters stay as they are.
namespace Brinehold::TextExtensions {

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// "sKULL" becomes "Skull".
std::string Capitalize(std::string_view word);
// "Dark Reef" becomes "dark_reef".
std::string ToId(std::string_view text);
// "dark_reef" becomes "Dark Reef".
std::string ToName(std::string_view id);

// "1d 0h 5m 12s". The simplified form has no seconds and says "< 1 min" below a minute;
// trimSeconds drops them only when they are 0.
std::string ToTimeFormat(TimeSpan timeSpan, bool simplified, bool trimSeconds = false,
                         bool uppercase = false);

}  // namespace Brinehold::TextExtensions
