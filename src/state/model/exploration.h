#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "state/model/island_location.h"
#include "state/model/reward.h"
#include "state/util/enums.h"

namespace Brinehold {

struct ExplorationDTO;

// Finds of one kind that were made while driving and have now been collected.
struct CollectedFinds {
  int Amount = 0;
  std::vector<Reward> Rewards;
};

// What the player has found in the real world, and the dates of the home bay. The minimum date means
// "not set". Change it through the ExplorationService. Places are shared with the map that shows them.
class Exploration {
 public:
  Exploration() = default;
  explicit Exploration(const ExplorationDTO& record);

  // In the order they were found or dropped.
  const std::vector<std::shared_ptr<IslandLocation>>& IslandLocations() const { return _islandLocations; }
  const std::vector<std::shared_ptr<AnchorLocation>>& AnchorLocations() const { return _anchorLocations; }
  // Null when there is none with that id.
  std::shared_ptr<IslandLocation> FindIsland(const std::string& locationId) const;
  std::shared_ptr<AnchorLocation> FindAnchor(const std::string& locationId) const;
  bool IsIslandRegisteredAlready(const std::string& locationId) const {
    return _islandsById.contains(locationId);
  }
  // The ids of the anchors, then those of the islands.
  std::vector<std::string> GetAllPlayerLocations() const;
  // In metres; 0 when there is no anchor.
  double GetDistanceToNearestAnchorLocation(Coordinate coordinate) const;

  // False when an island with its id is registered already.
  bool TryRegisterNewIsland(const std::shared_ptr<IslandLocation>& island);
  void DropAnchor(std::shared_ptr<AnchorLocation> anchor);
  // Both start the place's cooldown; false when there is no such place.
  bool OnIslandRewardsClaimed(const std::string& islandId);
  bool OnAnchorRewardClaimed(const std::string& anchorId);

  // Finds made while driving, which wait here until they are collected. Every count is positive.
  const std::vector<std::string>& CarExplorationIslands() const { return _carExplorationIslands; }
  const OrderedMap<RandomActivityType, int>& CarExplorationRandomActivities() const {
    return _carExplorationRandomActivities;
  }
  bool HasAnyActivitiesFoundDuringCarExploration() const;
  void OnIslandFoundDuringCarExploration(const std::shared_ptr<IslandLocation>& island);
  void OnRandomActivityFoundDuringCarExploration(RandomActivityType type) {
    ++_carExplorationRandomActivities[type];
  }
  void OnCarExplorationIslandCollected(const std::string& islandId);
  // False when none of that type was waiting.
  bool OnCarExplorationRandomActivityCollected(RandomActivityType type, int amount);
  // Takes up to maxAmount finds, or all of them when it is 0 or less.
  CollectedFinds CollectCarExplorationRandomActivitiesRewards(RandomActivityType type, int maxAmount);
  std::vector<Reward> CollectCarExplorationIslandsRewards();

  // The bay is locked until it opens; mooring then starts a visit, for which it stays available.
  DateTime BayUnlockDateTime() const { return _bayUnlockDateTime; }
  DateTime BayActivityEndDateTime() const { return _bayActivityEndDateTime; }
  bool IsBayLocked() const { return _bayUnlockDateTime > DateTime::Now(); }
  bool IsBayAvailable() const { return _bayActivityEndDateTime > DateTime::Now(); }
  // "65 min" or "< 1 min"; empty when no opening is pending.
  std::string GetBayUnlockTimeDesc() const;
  void ScheduleBayUnlock(int minutesToUnlock);
  void UnlockBay() { _bayUnlockDateTime = DateTime::MinValue(); }
  // Starts a visit; false when one has been started already.
  bool ScheduleBayLock();
  void ResetBay();

  const MerchantRequestList::Amounts& BayMerchantRequests() const { return _bayRequests.GetAmounts(); }
  DateTime BayMerchantRequestsRefreshDateTime() const { return _bayRequests.RefreshDateTime(); }
  void CompleteBayMerchantRequest(const std::string& itemId) { _bayRequests.Complete(itemId); }

 private:
  std::vector<std::shared_ptr<IslandLocation>> _islandLocations;
  std::unordered_map<std::string, std::shared_ptr<IslandLocation>> _islandsById;  // Years of walks add up.
  std::vector<std::shared_ptr<AnchorLocation>> _anchorLocations;
  std::vector<std::string> _carExplorationIslands;
  OrderedMap<RandomActivityType, int> _carExplorationRandomActivities;
  DateTime _bayUnlockDateTime;
  DateTime _bayActivityEndDateTime;
  MerchantRequestList _bayRequests;
};

}  // namespace Brinehold
