/*
 * Sorts the nine crew roles into three lists, each role in exactly one. The lists are written by
 * hand, so a new CrewMemberType appears in none until it is added.
 */
#include "state/util/enums.h"

namespace Brinehold::Enums {

std::vector<CrewMemberType> GetSingleSlotCrewMemberTypes() {
  return {CrewMemberType::Medic,    CrewMemberType::Trader,         CrewMemberType::Bosun,
          CrewMemberType::Helmsman, CrewMemberType::TreasureHunter, CrewMemberType::Observer};
}

std::vector<CrewMemberType> GetDualSlotCrewMemberTypes() { return {CrewMemberType::Canoneer}; }

std::vector<CrewMemberType> GetMultiSlotCrewMemberTypes() {
  return {CrewMemberType::Seeker, CrewMemberType::Rower};
}

}  // namespace Brinehold::Enums
