/*
 * Drives the home bay through its cycle and passes the finds, islands and anchors of a run on to
 * the saved Exploration. Starting a run sets a timer that opens the bay, mooring there starts a
 * visit with fresh offers and a second timer, and when that one fires the wait begins again for as
 * long as a mode is selected. Methods that change the Exploration mark the service dirty, while
 * the mode, the car's state and the offers are held here and not saved.
 */
#include "state/services/exploration_service.h"

#include <limits>
#include <utility>

#include "state/data/common_game_assets.h"
#include "state/save/exploration_dto.h"
#include "state/services/crew_service.h"
#include "state/services/game_services_manager.h"
#include "state/services/general_services_manager.h"
#include "state/services/time_watcher.h"
#include "state/util/constants.h"

namespace Brinehold {

Exploration& ExplorationService::GetExploration() {
  if (!_exploration) LoadData();
  return *_exploration;
}

void ExplorationService::StartExploration(ExplorationMode mode) {
  _selectedExplorationMode = mode;
  // A walk leaves this empty, which is how ToggleCarExplorationState knows that there is no car to
  // stop.
  _currentCarExplorationState.reset();
  if (mode == ExplorationMode::CarMode) _currentCarExplorationState = CarExplorationState::Drive;
  ScheduleBayUnlock(mode);
}

void ExplorationService::OnReturnedToArchipelago() {
  // Also unregisters both bay timers, so none left over from the run fires in the hub.
  ResetBay();
  _currentCarExplorationState.reset();
  _selectedExplorationMode.reset();
}

bool ExplorationService::ToggleCarExplorationState() {
  // False means either that the car drives again or that there is no car run. Only the first
  // raises the event.
  if (!_currentCarExplorationState) return false;
  const bool stops = _currentCarExplorationState == CarExplorationState::Drive;
  _currentCarExplorationState = stops ? CarExplorationState::Stop : CarExplorationState::Drive;
  OnCarExplorationStateChanged.Raise(*_currentCarExplorationState);
  return stops;
}

// Called at the start of a run and again by OnBayLocked after each visit, which is what makes the
// cycle repeat.
void ExplorationService::ScheduleBayUnlock(ExplorationMode mode) {
  const GameConstants& constants = CommonGameAssets::GetGameConstants();
  GetExploration().ScheduleBayUnlock(mode == ExplorationMode::CarMode
                                         ? constants.BayCarExplorationUnlockTimeInMinutes
                                         : constants.BayWalkExplorationUnlockTimeInMinutes);
  // The timer takes its moment from the Exploration, so the unlock has to be scheduled there
  // first.
  GeneralServicesManager::GetTimeWatcher().RegisterNewTimerEvent(
      UnlockBayTimerEventName, GetExploration().BayUnlockDateTime(), *this, [this] { UnlockBay(); });
  MarkAsDirty();
  OnBayStateChanged.Raise(false);
}

void ExplorationService::UnlockBay() {
  // A visit that outlasted the lock may have left its offers behind; the new opening starts
  // without them.
  _bayOffers = {};
  GetExploration().UnlockBay();
  MarkAsDirty();
  OnBayStateChanged.Raise(true);
}

void ExplorationService::ScheduleBayLock() {
  // Timers fire a little late, and this one would then throw away the offers of the visit.
  if (!IsBayLocked() && !GetExploration().BayUnlockDateTime().IsMinValue()) {
    // An unlock time that is still set while the bay no longer counts as locked means that the
    // timer has yet to fire, so its work is done here and the timer dropped. Say the bay is due at
    // 12:00:00, the player moors 0.2 seconds later and the timer would fire after 0.5: UnlockBay
    // would then clear what Prepare had just made.
    GeneralServicesManager::GetTimeWatcher().UnregisterTimerEvent(UnlockBayTimerEventName);
    UnlockBay();
  }
  // On a refusal the running lock timer and the offers stay as they are, so mooring again during a
  // visit neither prolongs it nor draws new offers.
  if (!GetExploration().ScheduleBayLock()) return;
  GeneralServicesManager::GetTimeWatcher().RegisterNewTimerEvent(
      LockBayTimerEventName, GetExploration().BayActivityEndDateTime(), *this, [this] { OnBayLocked(); });
  // The captain's bonus is read at this moment; a skill raised during the visit is not passed on
  // until the next Prepare.
  _bayOffers.Prepare(GetSkillBonusValue());
  MarkAsDirty();
}

// During a run the next wait starts at once; without a mode there is nothing to wait for, and the
// bay is reset. The first path leaves the offers alone, so a player who is still moored keeps them
// until OnBayLeft.
void ExplorationService::OnBayLocked() {
  if (_selectedExplorationMode) {
    ScheduleBayUnlock(*_selectedExplorationMode);
  } else {
    ResetBay();
  }
}

void ExplorationService::OnBayLeft() {
  // Leaving before the lock keeps the offers, so a player who comes back during the same opening
  // finds them again.
  if (IsBayLocked()) _bayOffers = {};
}

// Unlike the unlock methods, this raises no OnBayStateChanged.
void ExplorationService::ResetBay() {
  TimeWatcher& timers = GeneralServicesManager::GetTimeWatcher();
  timers.UnregisterTimerEvent(UnlockBayTimerEventName);
  timers.UnregisterTimerEvent(LockBayTimerEventName);
  GetExploration().ResetBay();
  _bayOffers = {};
  MarkAsDirty();
}

const QuestList& ExplorationService::RefreshBayDeliverGoodsQuests() {
  // The offers are not part of the saved Exploration, so a refresh does not mark the service
  // dirty.
  _bayOffers.RefreshDeliverGoodsQuests();
  return BayDeliverGoodsQuests();
}

const QuestList& ExplorationService::RefreshBayQuests() {
  _bayOffers.RefreshQuests();
  return BayQuests();
}

void ExplorationService::CompleteBayMerchantRequest(const std::string& itemId) {
  GetExploration().CompleteBayMerchantRequest(itemId);
  MarkAsDirty();
}

float ExplorationService::GetSkillBonusValue() {
  return GameServicesManager::Instance().GetCrewService().GetSkillValue(LeadershipSkillType::TradeNegotiator);
}

void ExplorationService::OnIslandFoundDuringCarExploration(const std::shared_ptr<IslandLocation>& island) {
  GetExploration().OnIslandFoundDuringCarExploration(island);
  OnFindsChanged();
}

void ExplorationService::OnRandomActivityFoundDuringCarExploration(RandomActivityType type) {
  GetExploration().OnRandomActivityFoundDuringCarExploration(type);
  OnFindsChanged();
}

void ExplorationService::OnCarExplorationIslandsCollected(const std::string& islandId) {
  GetExploration().OnCarExplorationIslandCollected(islandId);
  OnFindsChanged();
}

void ExplorationService::OnCarExplorationRandomActivityCollected(RandomActivityType type) {
  // Takes one find of this type, and saves and announces only if the Exploration reports that it
  // had one to take.
  if (GetExploration().OnCarExplorationRandomActivityCollected(type, 1)) OnFindsChanged();
}

CollectedFinds ExplorationService::CollectCarExplorationRandomActivitiesRewards(RandomActivityType type,
                                                                                int maxAmount) {
  // Asked before collecting, because collecting can take the last find of this type off the list,
  // and the check would then miss the change.
  if (HasAnyRandomActivityFoundDuringCarExploration(type)) MarkAsDirty();
  return GetExploration().CollectCarExplorationRandomActivitiesRewards(type, maxAmount);
}

std::vector<Reward> ExplorationService::CollectCarExplorationIslandsRewards() {
  if (HasAnyIslandFoundDuringCarExploration()) MarkAsDirty();
  return GetExploration().CollectCarExplorationIslandsRewards();
}

void ExplorationService::OnCarExplorationActivitiesUpdated() {
  OnCarExplorationActivitiesChanged.Raise(GetExploration().HasAnyActivitiesFoundDuringCarExploration());
}

void ExplorationService::OnFindsChanged() {
  MarkAsDirty();
  OnCarExplorationActivitiesUpdated();
}

void ExplorationService::RegisterNewIsland(const std::shared_ptr<IslandLocation>& island) {
  if (GetExploration().TryRegisterNewIsland(island)) MarkAsDirty();
}

std::optional<std::string> ExplorationService::GetIslandLocationName(const std::string& destinationId) {
  // Islands are tried before anchors, and an id that belongs to neither gives no name.
  if (const auto island = GetExploration().FindIsland(destinationId)) return island->IslandName();
  if (const auto anchor = GetExploration().FindAnchor(destinationId)) return anchor->IslandName();
  return std::nullopt;
}

void ExplorationService::OnIslandRewardsClaimed(const std::string& islandId) {
  if (GetExploration().OnIslandRewardsClaimed(islandId)) MarkAsDirty();
}

void ExplorationService::OnAnchorRewardClaimed(const std::string& anchorId) {
  if (GetExploration().OnAnchorRewardClaimed(anchorId)) MarkAsDirty();
}

double ExplorationService::GetDistanceToNearestAnchorLocation(Coordinate coordinate) {
  if (!coordinate.IsValid()) return std::numeric_limits<double>::quiet_NaN();
  return GetExploration().GetDistanceToNearestAnchorLocation(coordinate);
}

bool ExplorationService::CanDropAnchor(Coordinate playerLocation) {
  // Without anchors there is no distance to keep, so that test comes first. Once there is one, an
  // invalid location gives a distance that is not a number, for which >= is false.
  return GetExploration().AnchorLocations().empty() ||
         GetDistanceToNearestAnchorLocation(playerLocation) >=
             CommonGameAssets::GetGameConstants().MinDistanceToNextAnchorInMeters;
}

void ExplorationService::DropAnchor(std::shared_ptr<AnchorLocation> anchor) {
  GetExploration().DropAnchor(std::move(anchor));
  MarkAsDirty();
  OnAnchorLocationCreated.Raise();
}

OrderedMap<std::string, int> ExplorationService::GetMerchantItemRequests(const std::string& itemId) {
  OrderedMap<std::string, int> wanted;
  const auto add = [&](const std::string& placeName, const MerchantRequestList::Amounts& requests) {
    const int* amount = requests.TryGet(itemId);
    // A request of 0 is skipped, since indexing the map would create an entry for it. Amounts add
    // up under one name: two islands both called Reef that want 2 and 3 give a single entry of 5.
    if (amount && *amount > 0) wanted[placeName] += *amount;
  };
  const Exploration& exploration = GetExploration();
  add(Constants::BayName, exploration.BayMerchantRequests());
  for (const auto& island : exploration.IslandLocations())
    add(island->IslandName(), island->MerchantRequests());
  for (const auto& anchor : exploration.AnchorLocations())
    add(anchor->IslandName(), anchor->MerchantRequests());
  return wanted;
}

std::optional<std::string> ExplorationService::Save(bool /*isQuitting*/) {
  if (!_exploration) return std::nullopt;
  return ToJson(ExplorationDTO(*_exploration, SaveVersion::Current));
}

void ExplorationService::LoadData() {
  // A load replaces the whole Exploration, so a reference taken from GetExploration must not be
  // kept across it.
  LoadRecord<ExplorationDTO>(
      [this](const ExplorationDTO& record) { _exploration = std::make_unique<Exploration>(record); });
}

}  // namespace Brinehold
