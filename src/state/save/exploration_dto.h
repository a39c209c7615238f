/*
 * Holds the saved state of the exploration: island and anchor locations, the car's activities and
 * islands, and the dates and merchant requests of the bay. The records nest, since ExplorationDTO
 * has lists of location records and an anchor has a CoordinateDTO. Each passes its fields in a
 * fixed order to a visitor, and it is the visitor that decides what a name and a value become.
 */
#pragma once

#include <string>
#include <vector>

#include "state/save/coordinate_dto.h"
#include "state/util/date_time.h"
#include "state/util/enums.h"
#include "state/util/ordered_map.h"

namespace Brinehold {

class Exploration;

// Has no constructor and is filled by position from ExplorationDTO's, so a field added or moved
// here means changing the initialiser there.
struct IslandLocationDTO {
  std::string islandId;
  std::string locationName;
  // Only the id of the preset is kept, so a reader has to look the preset up again.
  std::string islandPresetId;
  DateTime nextVisitDate;
  OrderedMap<std::string, int> merchantRequests;
  DateTime merchantRequestsRefreshDateTime;

  static void Members(auto& self, auto& member) {
    member("island_id", self.islandId);
    member("location_name", self.locationName);
    member("island_preset_id", self.islandPresetId);
    member("next_visit_date", self.nextVisitDate);
    member("merchant_requests", self.merchantRequests);
    member("merchant_requests_refresh_date_time", self.merchantRequestsRefreshDateTime);
  }
};

struct AnchorLocationDTO {
  std::string anchorId;
  // Comes from the anchor's IslandName(), just as locationName does for an island, though the
  // names in the file differ.
  std::string anchorName;
  CoordinateDTO location;
  DateTime nextVisitDate;
  OrderedMap<std::string, int> merchantRequests;
  DateTime merchantRequestsRefreshDateTime;

  static void Members(auto& self, auto& member) {
    member("anchor_id", self.anchorId);
    member("anchor_name", self.anchorName);
    member("location", self.location);
    member("next_visit_date", self.nextVisitDate);
    member("merchant_requests", self.merchantRequests);
    member("merchant_requests_refresh_date_time", self.merchantRequestsRefreshDateTime);
  }
};

// The record of the save file "Exploration".
struct ExplorationDTO {
  std::vector<IslandLocationDTO> islandLocations;
  OrderedMap<RandomActivityType, int> carExplorationRandomActivities;
  std::vector<std::string> carExplorationIslands;
  std::vector<AnchorLocationDTO> anchorLocations;
  DateTime bayUnlockDateTime;
  DateTime bayActivityEndDateTime;
  OrderedMap<std::string, int> bayMerchantRequests;
  DateTime bayMerchantRequestsRefreshDateTime;
  std::string saveVersion;

  // Has to be asked for, because the other constructor suppresses the implicit one. It gives a
  // record whose fields can then be set through Members.
  ExplorationDTO() = default;
  ExplorationDTO(const Exploration& exploration, std::string saveVersion);

  static void Members(auto& self, auto& member) {
    // These four collections go through UnlessEmpty. The bay's requests are a map too but take the
    // plain call, so a visitor may treat an empty one differently.
    member.UnlessEmpty("island_locations", self.islandLocations);
    member.UnlessEmpty("car_exploration_random_activities", self.carExplorationRandomActivities);
    member.UnlessEmpty("car_exploration_islands", self.carExplorationIslands);
    member.UnlessEmpty("anchor_locations", self.anchorLocations);
    member("bay_unlock_date_time", self.bayUnlockDateTime);
    member("bay_activity_end_date_time", self.bayActivityEndDateTime);
    member("bay_merchant_requests", self.bayMerchantRequests);
    member("bay_merchant_requests_refresh_date_time", self.bayMerchantRequestsRefreshDateTime);
    member("save_version", self.saveVersion);
  }
};

}  // namespace Brinehold
