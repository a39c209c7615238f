#pragma once

#include <string_view>

#include "state/util/text_extensions.h"

namespace Brinehold::SaveVersion {

// Written into every record. Changing it makes every player start again.
inline constexpr char Current[] = "v1.5";

inline bool IsOutdated(std::string_view saveVersion) {
  return !TextExtensions::EqualsIgnoreCase(saveVersion, Current);
}

}  // namespace Brinehold::SaveVersion
