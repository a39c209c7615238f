/*
 * Keeps the places the player has found, the finds waiting from car trips and the two dates that
 * drive the bay. Islands are held in an ordered list and in a map by id, and TryRegisterNewIsland
 * alone adds to both, which keeps them in step. Car finds wait as island ids or as counts per
 * type; the Collect methods take them out and ask RewardsManager for what they are worth.
 */
#include "state/model/exploration.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "state/data/common_game_assets.h"
#include "state/model/rewards_manager.h"
#include "state/save/exploration_dto.h"
#include "state/util/collections_extensions.h"
#include "state/util/constants.h"

namespace Brinehold {
namespace {

bool TryVisit(IslandLocationBase* place) {
  if (place) place->OnIslandVisited();
  return place != nullptr;
}

}  // namespace

Exploration::Exploration(const ExplorationDTO& record)
    : _carExplorationIslands(record.carExplorationIslands),
      _bayUnlockDateTime(record.bayUnlockDateTime),
      _bayActivityEndDateTime(record.bayActivityEndDateTime),
      _bayRequests(record.bayMerchantRequests, record.bayMerchantRequestsRefreshDateTime) {
  // Registering fills the id map as well, and of two saved islands with one id the first is kept.
  // Anchors are not compared with each other.
  for (const IslandLocationDTO& island : record.islandLocations)
    TryRegisterNewIsland(std::make_shared<IslandLocation>(island));
  for (const AnchorLocationDTO& anchor : record.anchorLocations)
    DropAnchor(std::make_shared<AnchorLocation>(anchor));
  for (const auto& [type, count] : record.carExplorationRandomActivities) {
    // Skipping counts of 0 or less keeps the map free of empty entries, which
    // HasAnyActivitiesFoundDuringCarExploration relies on.
    if (count > 0) _carExplorationRandomActivities[type] = count;
  }
}

std::shared_ptr<IslandLocation> Exploration::FindIsland(const std::string& locationId) const {
  const auto entry = _islandsById.find(locationId);
  return entry == _islandsById.end() ? nullptr : entry->second;
}

std::shared_ptr<AnchorLocation> Exploration::FindAnchor(const std::string& locationId) const {
  for (const auto& anchor : _anchorLocations) {
    if (anchor->LocationId() == locationId) return anchor;
  }
  return nullptr;
}

std::vector<std::string> Exploration::GetAllPlayerLocations() const {
  std::vector<std::string> ids;
  for (const auto& anchor : _anchorLocations) ids.push_back(anchor->LocationId());
  for (const auto& island : _islandLocations) ids.push_back(island->LocationId());
  return ids;
}

double Exploration::GetDistanceToNearestAnchorLocation(Coordinate coordinate) const {
  // Without this the loop would leave the result at infinity.
  if (_anchorLocations.empty()) return 0;
  double nearest = std::numeric_limits<double>::infinity();
  for (const auto& anchor : _anchorLocations) {
    nearest = std::min(nearest, Coordinate::HaversineDistanceInMeters(coordinate, anchor->Location()));
  }
  return nearest;
}

bool Exploration::TryRegisterNewIsland(const std::shared_ptr<IslandLocation>& island) {
  // When the id is taken, emplace changes nothing: the island registered first stays and the list
  // does not grow.
  if (!_islandsById.emplace(island->LocationId(), island).second) return false;
  _islandLocations.push_back(island);
  return true;
}

void Exploration::DropAnchor(std::shared_ptr<AnchorLocation> anchor) {
  _anchorLocations.push_back(std::move(anchor));
}

bool Exploration::OnIslandRewardsClaimed(const std::string& islandId) {
  // The temporary shared pointer lives until the end of the full expression, so the raw pointer
  // stays valid throughout the call.
  return TryVisit(FindIsland(islandId).get());
}

bool Exploration::OnAnchorRewardClaimed(const std::string& anchorId) {
  return TryVisit(FindAnchor(anchorId).get());
}

bool Exploration::HasAnyActivitiesFoundDuringCarExploration() const {
  return !_carExplorationIslands.empty() || !_carExplorationRandomActivities.empty();
}

void Exploration::OnIslandFoundDuringCarExploration(const std::shared_ptr<IslandLocation>& island) {
  // The result does not matter here. An island that was registered earlier may wait for collection
  // again, and the check below only stops one id from waiting twice.
  TryRegisterNewIsland(island);
  if (!CollectionsExtensions::Contains(_carExplorationIslands, island->LocationId())) {
    _carExplorationIslands.push_back(island->LocationId());
  }
}

void Exploration::OnCarExplorationIslandCollected(const std::string& islandId) {
  const auto entry = std::find(_carExplorationIslands.begin(), _carExplorationIslands.end(), islandId);
  if (entry != _carExplorationIslands.end()) _carExplorationIslands.erase(entry);
}

bool Exploration::OnCarExplorationRandomActivityCollected(RandomActivityType type, int amount) {
  int* count = _carExplorationRandomActivities.TryGet(type);
  if (!count) return false;
  *count -= amount;
  // With 5 waiting, an amount of 3 leaves 2, while 5 or more removes the entry, so that no count
  // of 0 stays behind.
  if (*count <= 0) _carExplorationRandomActivities.erase(type);
  return true;
}

CollectedFinds Exploration::CollectCarExplorationRandomActivitiesRewards(RandomActivityType type,
                                                                         int maxAmount) {
  const int* count = _carExplorationRandomActivities.TryGet(type);
  if (!count) return {};
  // The amount is copied out before the next call, which may erase the entry that count points to.
  // With 5 waiting, a maximum of 3 takes 3, and a maximum of 0 takes all 5.
  const int amount = maxAmount > 0 ? std::min(*count, maxAmount) : *count;
  OnCarExplorationRandomActivityCollected(type, amount);
  return {amount, RewardsManager::GetCombinedRewardsForRandomActivities(type, amount)};
}

std::vector<Reward> Exploration::CollectCarExplorationIslandsRewards() {
  // The exchange empties the list while handing over its ids, so the same finds are not paid for
  // twice.
  return RewardsManager::GetCombinedRewardsForIslands(std::exchange(_carExplorationIslands, {}));
}

std::string Exploration::GetBayUnlockTimeDesc() const {
  if (_bayUnlockDateTime.IsMinValue()) return "";
  // The cast drops the fraction: 65.9 minutes read "65 min". Half a minute, or a date that has
  // already passed, gives the short text instead.
  const auto minutes = static_cast<int64_t>((_bayUnlockDateTime - DateTime::Now()).TotalMinutes());
  return minutes > 0 ? std::to_string(minutes) + " min" : Constants::LessThanMinuteTimeText;
}

void Exploration::ScheduleBayUnlock(int minutesToUnlock) {
  // ScheduleBayLock refuses while an end date is set, so the old one has to go before the next
  // visit can start.
  _bayActivityEndDateTime = DateTime::MinValue();
  _bayUnlockDateTime = DateTime::Now().AddMinutes(minutesToUnlock);
}

bool Exploration::ScheduleBayLock() {
  // An end date that has passed still counts as set, until ScheduleBayUnlock or ResetBay clears
  // it. Repeated calls therefore cannot prolong a visit.
  if (!_bayActivityEndDateTime.IsMinValue()) return false;
  _bayActivityEndDateTime =
      DateTime::Now().AddMinutes(CommonGameAssets::GetGameConstants().BayActivityTimeInMinutes);
  return true;
}

// With both dates cleared the bay is neither locked nor available, and ScheduleBayLock can start a
// visit at once.
void Exploration::ResetBay() {
  _bayUnlockDateTime = DateTime::MinValue();
  _bayActivityEndDateTime = DateTime::MinValue();
}

}  // namespace Brinehold
