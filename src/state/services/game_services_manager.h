#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "state/model/coordinate.h"
#include "state/model/quest.h"
#include "state/model/reward.h"
#include "state/util/singleton.h"

namespace Brinehold {

class CrewService;
class ExplorationService;
class IPurchaseHistory;
class MapSagaService;
class MonetizationService;
class PlayerService;
class QuestsService;
class ShipService;

// The way to the seven saved services, which are its children, and the home of the operations that
// change several of them at once.
class GameServicesManager : public LastingSingleton<GameServicesManager> {
 public:
  PlayerService& GetPlayerService() const { return *_playerService; }
  ShipService& GetShipService() const { return *_shipService; }
  ExplorationService& GetExplorationService() const { return *_explorationActivitiesService; }
  QuestsService& GetQuestsService() const { return *_questsService; }
  MapSagaService& GetMapSagaService() const { return *_mapSagaService; }
  MonetizationService& GetMonetizationService() const { return *_monetizationService; }
  CrewService& GetCrewService() const { return *_crewService; }

  // True once the first location fix has been tried, successfully or not.
  bool IsInitialized() const { return _isInitialized; }
  void OnGameInitialized() { _isInitialized = true; }

  bool IsWalkingExplorationModeSelected() const;
  bool IsCarExplorationModeSelected() const;
  // Stopping the car shows the stored rewards.
  void ToggleCarExplorationState();
  // Ends the run. False when there are stored rewards to show before the hub is loaded.
  bool TryReturnToArchipelago(Coordinate lastLocation);
  // At the first fix of a run: a player who left the game in car mode finds something for the distance since.
  // Only the first call of a run counts.
  void HandleOfflineCarExploration(Coordinate currentCoordinate);
  // A fix. The first of a run credits the drive, when the launch itself found no position.
  void SetUserLastLocation(Coordinate location);

  // Grants it, and says whether the player could take it: experience at the highest level is ignored. Goods
  // that do not fit go to the temporary storage.
  bool CollectReward(const Reward& reward);
  // Grants them, and marks those that the player could not take.
  void CollectRewards(std::vector<Reward>& rewards);
  // What was earned while driving, with rewards of one kind added up. It was granted when it was earned,
  // so that it is saved with the quest that earned it, and waits only to be shown when the car stops.
  const std::vector<Reward>& GetStoredRewards() const { return _storedRewards; }
  // They are handed over to be shown.
  std::vector<Reward> TakeStoredRewards() { return std::exchange(_storedRewards, {}); }

  // Logs the quest and brings its giver aboard, even when the cabins are full.
  void OnQuestAccepted(const std::shared_ptr<Quest>& quest);
  // The passengers' quests that have been finished at that place.
  QuestList GetCompletedPassengersQuest(std::string_view locationId);
  // Collects those for a player who is driving, and stores their rewards.
  void AutomaticallyCompleteQuestsAndGiveRewards(std::string_view locationId);
  // Gives up that passenger's quest and puts them ashore, without rewards.
  void CompleteRemovedPassengerQuest(std::string_view questGiverId);
  // Half the time, a survivor is the one that a rescue quest is looking for, and comes aboard as such.
  bool TryRescueQuestSurvivor();
  // Any other survivor comes aboard and asks to be taken somewhere.
  void SurvivorRescued();

  // Empty for an unknown place.
  static std::string GetDestinationNameFromId(const std::string& destinationId);
  // The special areas of which nothing is left to discover.
  std::vector<std::string> GetExcludedDiscoveryQuestTargetIds() const;

  void SetPurchaseHistory(Engine::Ref<IPurchaseHistory> history) { _purchaseHistory = std::move(history); }
  // Has the store fetch the receipts, then restores. Runs shortly after the launch; call it again when
  // the store becomes ready.
  void RestoreAndroidPurchases();
  // Removes the ads when there is a receipt for that.
  void RestorePurchases();
  // What a lasting product gives once it is known to be the player's.
  void RestorePurchase(const std::string& productId);

  // Asks for the rewards view, to show rewards that have been granted. The second argument is to be called
  // when it has closed.
  Engine::Event<const std::vector<Reward>&, const std::function<void()>&> OnRewardsViewRequested;

 private:
  void Assemble() override;
  void Start() override;

  Engine::Routine RestorePurchasesAfterLaunch();
  void OnPlayerLevelUp(int prevLevel, int currentLevel);
  void UpdateDeliverGoodsQuests();

  Engine::Ref<PlayerService> _playerService;
  Engine::Ref<ShipService> _shipService;
  Engine::Ref<ExplorationService> _explorationActivitiesService;
  Engine::Ref<QuestsService> _questsService;
  Engine::Ref<MapSagaService> _mapSagaService;
  Engine::Ref<MonetizationService> _monetizationService;
  Engine::Ref<CrewService> _crewService;
  Engine::Ref<IPurchaseHistory> _purchaseHistory;
  bool _isInitialized = false;
  std::vector<Reward> _storedRewards;
  bool _hasCreditedDrive = false;  // Once a run, at its first fix.
};

}  // namespace Brinehold
