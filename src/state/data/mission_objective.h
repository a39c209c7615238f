#pragma once

#include <string>

#include "state/util/ordered_map.h"

namespace Brinehold {

// Something to achieve in a battle. On the map saga each is worth a star.
struct MissionObjective {
  static constexpr char DestroyMainTarget[] = "destroy_main_target";
  static constexpr char FindHiddenChest[] = "find_hidden_chest";
  static constexpr char DefeatAllEnemies[] = "defeat_all_enemies";
  static constexpr char DefeatBoss[] = "defeat_boss";
  static constexpr char DefeatPirates[] = "defeat_pirates";

  std::string ObjectiveId;
  std::string ObjectiveDescription;
  bool IsMainObjective = false;
};

// Whether each objective is achieved, by its id, the main one first.
using ObjectivesMap = OrderedMap<std::string, bool>;

}  // namespace Brinehold
