#pragma once

#include <optional>
#include <string_view>

namespace Brinehold {

// A finite decimal number that fills the whole text.
std::optional<double> ParseNumber(std::string_view text);

// "2026-06-01T12:00:00", with optional fractions and an optional "Z" or "+02:00", as seconds since 1970.
// Without a zone the time is UTC.
std::optional<double> ParseTimestamp(std::string_view text);

}  // namespace Brinehold
