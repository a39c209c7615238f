/*
 * Reads a flag by comparing it with what FlagText writes, so that both directions share one
 * spelling.
 */
#include "missions/grid/network/messages.h"

namespace Hexmarch {

std::optional<bool> ReadFlag(const ActionParams& params, std::string_view key) {
  const auto entry = params.find(key);
  for (const bool flag : {true, false}) {
    if (entry != params.end() && entry->second == FlagText(flag)) return flag;
  }
  return std::nullopt;
}

}  // namespace Hexmarch
