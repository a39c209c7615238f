#pragma once

#include <string>

#include "state/model/ship_stat.h"

namespace Brinehold {

// The player counts levels from 1.
inline std::string LevelTextOf(const ShipStat& stat) {
  return "Level " + std::to_string(stat.CurrentLevel() + 1);
}

// Without the last line break, which a label would take for one more line.
inline std::string ValuesTextOf(const ShipStat& stat) {
  std::string text = stat.GetStatValueDescription();
  if (text.ends_with('\n')) text.pop_back();
  return text;
}

}  // namespace Brinehold
