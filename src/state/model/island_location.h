#pragma once

#include <string>
#include <utility>

#include "state/model/coordinate.h"
#include "state/model/merchant_request_list.h"
#include "state/model/poi_location.h"
#include "state/util/date_time.h"

namespace Brinehold {

struct AnchorLocationDTO;
struct IslandLocationDTO;
struct IslandPreset;

// A place on the real map that the player has found: it can be visited again after a cooldown, and
// has a merchant of its own.
class IslandLocationBase {
 public:
  const std::string& LocationId() const { return _locationId; }
  const IslandPreset& GetIslandPreset() const { return *_islandPreset; }
  const std::string& IslandName() const { return _islandName; }

  // The minimum date until the first visit.
  DateTime NextVisitDate() const { return _nextVisitDate; }
  bool CanVisitIsland() const { return DateTime::Now() >= _nextVisitDate; }
  // Minutes and seconds, such as "75:00".
  std::string GetTimeToNextVisit() const;
  void OnIslandVisited();

  const MerchantRequestList::Amounts& MerchantRequests() const { return _requests.GetAmounts(); }
  DateTime MerchantRequestsRefreshDateTime() const { return _requests.RefreshDateTime(); }
  void CompleteMerchantRequest(const std::string& itemId) { _requests.Complete(itemId); }

 protected:
  IslandLocationBase(std::string locationId, const IslandPreset& islandPreset, std::string locationName,
                     DateTime nextVisitDate = {}, MerchantRequestList requests = {});
  ~IslandLocationBase() = default;

  void SetIslandName(std::string name) { _islandName = std::move(name); }

 private:
  std::string _locationId;
  const IslandPreset* _islandPreset;
  std::string _islandName;
  DateTime _nextVisitDate;
  MerchantRequestList _requests;
};

// The island on a point of interest, whose id it shares.
class IslandLocation final : public IslandLocationBase {
 public:
  IslandLocation(std::string locationName, const POILocation& point, const IslandPreset& islandPreset);
  // An island whose kind has left the catalogue is logged and becomes one of another kind.
  explicit IslandLocation(const IslandLocationDTO& record);
};

// The island that rose where the player dropped an anchor.
class AnchorLocation final : public IslandLocationBase {
 public:
  AnchorLocation(std::string anchorId, std::string anchorName, Coordinate coordinate);
  explicit AnchorLocation(const AnchorLocationDTO& record);

  Coordinate Location() const { return _location; }
  void ChangeLocationName(std::string newName) { SetIslandName(std::move(newName)); }

 private:
  Coordinate _location;
};

}  // namespace Brinehold
