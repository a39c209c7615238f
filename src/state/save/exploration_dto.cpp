/*
 * Copies an Exploration into its save record. Plain values go over in the initialiser list, while
 * islands and anchors are rebuilt one by one, because each shrinks to a smaller record: an island
 * keeps only the Id of its preset, and an anchor's place becomes a CoordinateDTO.
 */
#include "state/save/exploration_dto.h"

#include <utility>

#include "state/data/island_preset.h"
#include "state/model/exploration.h"

namespace Brinehold {

ExplorationDTO::ExplorationDTO(const Exploration& exploration, std::string saveVersion)
    : carExplorationRandomActivities(exploration.CarExplorationRandomActivities()),
      carExplorationIslands(exploration.CarExplorationIslands()),
      bayUnlockDateTime(exploration.BayUnlockDateTime()),
      bayActivityEndDateTime(exploration.BayActivityEndDateTime()),
      bayMerchantRequests(exploration.BayMerchantRequests()),
      bayMerchantRequestsRefreshDateTime(exploration.BayMerchantRequestsRefreshDateTime()),
      saveVersion(std::move(saveVersion)) {
  islandLocations.reserve(exploration.IslandLocations().size());
  for (const auto& island : exploration.IslandLocations()) {
    // Filled by position. The first three fields are all texts, so the compiler would not notice
    // two of them swapped.
    islandLocations.push_back({island->LocationId(), island->IslandName(), island->GetIslandPreset().Id,
                               island->NextVisitDate(), island->MerchantRequests(),
                               island->MerchantRequestsRefreshDateTime()});
  }
  for (const auto& anchor : exploration.AnchorLocations()) {
    // The conversion is written out because that constructor of CoordinateDTO is explicit.
    anchorLocations.push_back({anchor->LocationId(), anchor->IslandName(), CoordinateDTO(anchor->Location()),
                               anchor->NextVisitDate(), anchor->MerchantRequests(),
                               anchor->MerchantRequestsRefreshDateTime()});
  }
}

}  // namespace Brinehold
