/*
 * Carries out what takes more than one service: paying rewards to the player and the ship,
 * boarding quest givers, crediting a drive made while the game was closed, and restoring
 * purchases. Assemble creates the services and Start connects their events, so the services must
 * exist by then. Rewards of quests that complete by themselves are paid at once and also gathered
 * in _storedRewards, which is shown when the car stops and checked on the way back to the
 * archipelago. Location updates pass through SetUserLastLocation, which sends them to the drive
 * credit until that has been done once.
 */
#include "state/services/game_services_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "state/data/common_game_assets.h"
#include "state/data/quest_presets.h"
#include "state/model/car_finds.h"
#include "state/model/quests_factory.h"
#include "state/model/rewards_manager.h"
#include "state/services/crew_service.h"
#include "state/services/exploration_service.h"
#include "state/services/map_saga_service.h"
#include "state/services/monetization_service.h"
#include "state/services/player_service.h"
#include "state/services/purchase_history.h"
#include "state/services/quests_service.h"
#include "state/services/ship_service.h"
#include "state/util/constants.h"
#include "state/util/randomizer.h"
#include "state/util/text_extensions.h"

namespace Brinehold {

using namespace Engine;

namespace {

// Goods that were earned, not bought, sell for all they are worth.
constexpr float RewardSellPriceFactor = 1;

}  // namespace

void GameServicesManager::Assemble() {
  Object* parent = &GetObject();
  _playerService = Spawn<PlayerService>(parent);
  _shipService = Spawn<ShipService>(parent);
  _explorationActivitiesService = Spawn<ExplorationService>(parent);
  _questsService = Spawn<QuestsService>(parent);
  _mapSagaService = Spawn<MapSagaService>(parent);
  _monetizationService = Spawn<MonetizationService>(parent);
  _crewService = Spawn<CrewService>(parent);
}

void GameServicesManager::Start() {
  // The event belongs to the CargoSlot class and not to one slot, so a change in any slot has the
  // delivery quests counted again.
  CargoSlot::OnCargoChanged.Subscribe(*this, &GameServicesManager::UpdateDeliverGoodsQuests);
  _playerService->GetPlayer().OnLevelUp.Subscribe(*this, &GameServicesManager::OnPlayerLevelUp);
  StartRoutine(RestorePurchasesAfterLaunch());
}

void GameServicesManager::OnPlayerLevelUp(int prevLevel, int currentLevel) {
  // Several levels can arrive in one event: going from 3 to 5 grants the points of two levels. A
  // level that stays or drops grants none.
  const int levelsGained = currentLevel - prevLevel;
  if (levelsGained > 0) _crewService->AddSkillPoints(Constants::CrewSkillPointsPerLevel * levelsGained);
}

void GameServicesManager::UpdateDeliverGoodsQuests() {
  _questsService->UpdateDeliverGoodsQuests(_shipService->GetShip().GetCargo());
}

bool GameServicesManager::IsWalkingExplorationModeSelected() const {
  return GetExplorationService().IsWalkingExplorationModeSelected();
}

bool GameServicesManager::IsCarExplorationModeSelected() const {
  return GetExplorationService().IsCarExplorationModeSelected();
}

void GameServicesManager::ToggleCarExplorationState() {
  const bool hasStopped = GetExplorationService().ToggleCarExplorationState();
  // Setting off again, or toggling outside a car run, also gives false and leaves the stored
  // rewards for a later stop.
  if (!hasStopped || _storedRewards.empty()) return;
  OnRewardsViewRequested.Raise(TakeStoredRewards(), [] {});
}

bool GameServicesManager::TryReturnToArchipelago(Coordinate lastLocation) {
  // The map starts from the saved place, which is no new fix: a drive not yet credited waits for one.
  const bool hasHadFix = lastLocation != Coordinate();
  if (hasHadFix && lastLocation != _playerService->GetPlayer().LastLocation())
    SetUserLastLocation(lastLocation);
  GetExplorationService().OnReturnedToArchipelago();
  // The result speaks only of the stored rewards. The run has ended either way, and false tells
  // the caller that some are still waiting to be shown.
  return _storedRewards.empty();
}

void GameServicesManager::SetUserLastLocation(Coordinate location) {
  // The first valid fix has to go through the drive credit, which measures from the saved location
  // and then replaces it. Saving the fix here first would make the distance zero.
  if (!_hasCreditedDrive) return HandleOfflineCarExploration(location);
  _playerService->SetUserLastLocation(location);
}

void GameServicesManager::HandleOfflineCarExploration(Coordinate currentCoordinate) {
  // An invalid fix returns before the flag is set, so it does not use up the one credit of the
  // run.
  if (_hasCreditedDrive || !currentCoordinate.IsValid()) return;
  _hasCreditedDrive = true;
  const Player& player = _playerService->GetPlayer();
  // The old location, the mode and the start of the drive are all read before SetUserLastLocation
  // below, because player refers to the live object that the call updates.
  const Coordinate lastLocation = player.LastLocation();
  const bool hadNoFix = lastLocation == Coordinate();
  const bool wasDriving = player.WasDuringCarModeExploration() && !hadNoFix;
  // The drive ends here, whether the game was left in car mode or not: a later pause in car mode measures
  // from here, and a drive is measured for no longer than the time since its start was last known.
  const DateTime driveStart =
      player.LastLocationDate().IsMinValue() ? player.QuitDate() : player.LastLocationDate();
  _playerService->SetUserLastLocation(currentCoordinate);
  // The new location is saved by now, so a player who was not driving simply continues from here
  // without finds.
  if (!wasDriving) return;
  if (!lastLocation.IsValid()) {
    Log::Warning("Player location invalid: Current Location {current}, Last Location {last}",
                 currentCoordinate.ToString(), lastLocation.ToString());
    return;
  }

  const GameConstants& constants = CommonGameAssets::GetGameConstants();
  // If the device's clock was set back, the difference is negative; it counts as no time away, and
  // so gives no finds.
  const double hoursAway = std::max((DateTime::Now() - driveStart).TotalHours(), 0.0);
  // The most the car could have covered in that time. With a top speed of 100 km/h, half an hour
  // allows 50000 metres, so a move of 80000 metres by plane counts as 50000.
  const double drivableMeters = hoursAway * constants.OfflineCarTopSpeedInKmPerHour * 1000;
  const double meters =
      std::min(Coordinate::HaversineDistanceInMeters(lastLocation, currentCoordinate), drivableMeters);
  // Rounded up, so that even a short drive brings one find, while no distance brings none. With a
  // threshold of 20000 metres, 50000 metres give 2.5 and so 3 finds.
  const double finds = std::ceil(meters / constants.OfflineCarExplorationThresholdInMeters);
  for (int find = 0; find < finds; ++find) {
    GetExplorationService().OnRandomActivityFoundDuringCarExploration(CarFinds::DrawRandomActivity());
  }
  _playerService->ClearCarModeExploration();
}

bool GameServicesManager::CollectReward(const Reward& reward) {
  const uint32_t amount = reward.RewardAmount();
  switch (reward.GetRewardType()) {
    case RewardType::Gold:
      _playerService->AddCurrency(CurrencyType::Gold, amount);
      return true;
    case RewardType::PremiumCurrency:
      _playerService->AddCurrency(CurrencyType::Gems, amount);
      return true;
    case RewardType::Experience:
      // Not an error: false tells CollectRewards to mark the reward as not granted.
      if (_playerService->HasReachedMaxLevel()) return false;
      _playerService->AddExperience(amount);
      return true;
    case RewardType::Item:
      if (const ItemPreset* item = reward.GetItemPreset()) {
        _shipService->AddCargoItem({item, static_cast<int32_t>(amount), item->CalculateDefaultGoldValue()},
                                   RewardSellPriceFactor);
      }
      return true;
  }
  // Reached only by a type that none of the cases handles, since each case returns.
  Log::Error("Unknown reward {type}", Enums::GetEnumName(reward.GetRewardType()));
  return false;
}

// Marks refused rewards in the caller's own list, which AutomaticallyCompleteQuestsAndGiveRewards
// relies on when it merges that list afterwards.
void GameServicesManager::CollectRewards(std::vector<Reward>& rewards) {
  for (Reward& reward : rewards) {
    if (!CollectReward(reward)) reward.SetNotGranted();
  }
}

void GameServicesManager::OnQuestAccepted(const std::shared_ptr<Quest>& quest) {
  // A quest that cannot be accepted stops here, before its giver takes a place aboard.
  if (!quest->CanAcceptQuest()) return;
  // Loads the log before the giver boards, as loading puts ashore whoever has no quest in it.
  _questsService->GetQuestJournal();
  _shipService->AddPassenger({quest->GetQuestGiver(), quest->TryGetFinalDestinationId()});
  _questsService->OnQuestAccepted(quest);
}

QuestList GameServicesManager::GetCompletedPassengersQuest(std::string_view locationId) {
  // The quest service is handed the ids of those aboard, so the ship's passenger list decides
  // whose quests can complete at this place.
  std::vector<std::string> aboard;
  for (const Passenger& passenger : _shipService->GetShip().Passengers())
    aboard.push_back(passenger.PassengerId);
  return _questsService->GetCompletedPassengersQuest(aboard, locationId);
}

void GameServicesManager::AutomaticallyCompleteQuestsAndGiveRewards(std::string_view locationId) {
  for (const auto& quest : GetCompletedPassengersQuest(locationId)) {
    std::vector<Reward> rewards = quest->CompleteAndGiveRewards();
    // Stored first, so that the purse leaves them out from the start, and again with what the player could
    // not take marked.
    std::vector<Reward> earlier = _storedRewards;
    _storedRewards = RewardsManager::MergeRewards(earlier, rewards);
    CollectRewards(rewards);
    // Merges into the list from before this quest, not into _storedRewards, which already holds
    // these rewards. With 10 gold stored and 5 earned the total has to be 15; merging on top of
    // the first result would make it 20.
    _storedRewards = RewardsManager::MergeRewards(std::move(earlier), rewards);
  }
}

void GameServicesManager::CompleteRemovedPassengerQuest(std::string_view questGiverId) {
  const std::shared_ptr<Quest> quest = _questsService->GetQuestByGiverId(questGiverId);
  // A passenger without a quest in the log may leave with nothing further to do.
  if (!quest) return;
  // The quest is closed without CompleteAndGiveRewards, so putting its giver ashore pays nothing.
  quest->Discard();
  _questsService->OnQuestCompleted(*quest);
}

bool GameServicesManager::TryRescueQuestSurvivor() {
  const std::shared_ptr<Quest> quest = _questsService->TryGetRescueQuest();
  // Only the current step counts: a quest whose present preset is not a rescue gives a null
  // pointer from the cast, and no survivor is found.
  if (!quest || !dynamic_cast<const RescueQuestPreset*>(&quest->CurrentQuestPreset())) return false;
  // Chance is drawn after the checks and before any change, so an unlucky draw leaves the quest as
  // it was and the rescue can be tried again.
  if (!Randomizer::GetRandomDecision()) return false;

  const std::string destination = QuestsFactory::GetRandomDestination();
  // Copied before the quest's progress changes, because both the task id and the new passenger's
  // name are made from it.
  const std::string survivorId = quest->Tasks().front().TargetId();
  quest->TrySetFinalDestination(destination);
  // To this quest alone: another that looks for a namesake would be left without a destination.
  _questsService->SetQuestTaskProgress(*quest, QuestNode::GetRescueTaskId(survivorId));
  // The giver boarded with the destination known on acceptance, so it has to be brought into line
  // with the one just drawn. The giver may no longer be aboard, in which case only the quest has
  // it.
  if (Passenger* giver = _shipService->GetShip().FindPassenger(quest->GetQuestGiver().Id)) {
    giver->UpdateDestinationId(destination);
  }
  _shipService->AddPassenger({TextExtensions::ToName(survivorId), destination,
                              CommonGameAssets::GetRandomAvatarId(), Rarity::Common});
  return true;
}

void GameServicesManager::SurvivorRescued() {
  // Goes through the usual acceptance, so the survivor's quest enters the log and its giver boards
  // like any other.
  OnQuestAccepted(QuestsFactory::GenerateSurvivorQuest(_playerService->GetCurrentLevel()));
}

std::string GameServicesManager::GetDestinationNameFromId(const std::string& destinationId) {
  // The two fixed places are matched first and without regard to case, then special areas, then
  // islands and anchors. An id that none of them knows gives an empty name.
  if (TextExtensions::EqualsIgnoreCase(destinationId, Constants::ArchipelagoId))
    return Constants::ArchipelagoName;
  if (TextExtensions::EqualsIgnoreCase(destinationId, Constants::BayId)) return Constants::BayName;
  if (auto areaName = Instance().GetMapSagaService().TryGetRegionSpecialAreaName(destinationId))
    return *areaName;
  return Instance().GetExplorationService().GetIslandLocationName(destinationId).value_or("");
}

std::vector<std::string> GameServicesManager::GetExcludedDiscoveryQuestTargetIds() const {
  std::vector<std::string> excluded;
  for (const SpecialArea area : Enums::GetEnumValues<SpecialArea>()) {
    // With no locked region of this kind left there is nothing to discover, so a discovery quest
    // must not aim at it.
    if (!_mapSagaService->HasAnyLockedRegionsWithSpecialArea(area))
      excluded.push_back(DiscoverQuestPreset::GetSpecialAreaId(area));
  }
  return excluded;
}

Routine GameServicesManager::RestorePurchasesAfterLaunch() {
  // Waits inside a routine, so that Start returns at once and the restore begins a little after
  // launch.
  co_await NextFrame{};
  co_await Constants::HalfSecondInterval;
  RestoreAndroidPurchases();
}

void GameServicesManager::RestoreAndroidPurchases() {
  // The callback uses this object and may run later, so it is tied to it through Guarded.
  if (_purchaseHistory) _purchaseHistory->RestoreTransactions(Guarded(*this, [this] { RestorePurchases(); }));
}

void GameServicesManager::RestorePurchases() {
  if (!_purchaseHistory) return;
  const std::string removeAds = _purchaseHistory->GetRemoveAdsProductId();
  // Of all the purchased products, only the removal of ads is applied again here.
  if (CollectionsExtensions::Contains(_purchaseHistory->GetPurchasedProductIds(), removeAds)) {
    RestorePurchase(removeAds);
  }
}

void GameServicesManager::RestorePurchase(const std::string& productId) {
  // Checks the id itself, as it can be called with any product; ids other than the one that
  // removes ads do nothing.
  if (_purchaseHistory && productId == _purchaseHistory->GetRemoveAdsProductId()) {
    _monetizationService->RemoveAds();
  }
}

}  // namespace Brinehold
