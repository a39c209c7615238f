/*
 * Builds found places, either new or from a save, and runs their cooldown. Both kinds pass their
 * id, preset and name to a common base, which keeps a pointer to the preset, so the preset must
 * outlive the place. Islands bring a preset of their own, while anchors share the one that the
 * game assets hold for them.
 */
#include "state/model/island_location.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "state/data/common_game_assets.h"
#include "state/save/exploration_dto.h"
#include "state/save/saved_ids.h"
#include "state/util/numeric_extensions.h"

namespace Brinehold {

IslandLocationBase::IslandLocationBase(std::string locationId, const IslandPreset& islandPreset,
                                       std::string locationName, DateTime nextVisitDate,
                                       MerchantRequestList requests)
    : _locationId(std::move(locationId)),
      _islandPreset(&islandPreset),
      _islandName(std::move(locationName)),
      _nextVisitDate(nextVisitDate),
      _requests(std::move(requests)) {}

std::string IslandLocationBase::GetTimeToNextVisit() const {
  const double seconds = (_nextVisitDate - DateTime::Now()).TotalSeconds();
  // A date in the past gives negative seconds, which must not be cast to an unsigned type; the
  // clamp turns -30 into 0. Fractions are dropped, so 89.7 counts as 89.
  return NumericExtensions::ConvertToTimeStringMSFormat(
      static_cast<uint32_t>(std::clamp<double>(seconds, 0, std::numeric_limits<uint32_t>::max())));
}

// The cooldown runs from now and not from the old date. CanVisitIsland is not consulted, so a call
// during the cooldown starts it over.
void IslandLocationBase::OnIslandVisited() {
  _nextVisitDate =
      DateTime::Now().AddMinutes(CommonGameAssets::GetGameConstants().IslandLocationCooldownTimeInMinutes);
}

IslandLocation::IslandLocation(std::string locationName, const POILocation& point,
                               const IslandPreset& islandPreset)
    : IslandLocationBase(point.LocationId, islandPreset, std::move(locationName)) {}

IslandLocation::IslandLocation(const IslandLocationDTO& record)
    : IslandLocationBase(record.islandId, SavedIds::IslandOrDefault(record.islandPresetId),
                         record.locationName, record.nextVisitDate,
                         {record.merchantRequests, record.merchantRequestsRefreshDateTime}) {}

AnchorLocation::AnchorLocation(std::string anchorId, std::string anchorName, Coordinate coordinate)
    : IslandLocationBase(std::move(anchorId), CommonGameAssets::GetAnchorIslandPreset(),
                         std::move(anchorName)),
      _location(coordinate) {}

// The preset is not read from the record: anchors from older saves take whatever anchor preset the
// assets hold now.
AnchorLocation::AnchorLocation(const AnchorLocationDTO& record)
    : IslandLocationBase(record.anchorId, CommonGameAssets::GetAnchorIslandPreset(), record.anchorName,
                         record.nextVisitDate,
                         {record.merchantRequests, record.merchantRequestsRefreshDateTime}),
      _location(record.location) {}

}  // namespace Brinehold
