#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "state/model/bay_offers.h"
#include "state/model/exploration.h"
#include "state/save/saveable_service.h"

namespace Brinehold {

// Owns and saves the Exploration, and keeps what lasts for one run only: its mode, and the cycle of
// the home bay, which opens after a while and locks again some time after the player has moored.
class ExplorationService : public SaveableService {
 public:
  static constexpr char UnlockBayTimerEventName[] = "unlock_bay";
  static constexpr char LockBayTimerEventName[] = "lock_bay";

  Exploration& GetExploration();

  void StartExploration(ExplorationMode mode);
  void OnReturnedToArchipelago();
  // Nothing in the hub.
  std::optional<ExplorationMode> SelectedExplorationMode() const { return _selectedExplorationMode; }
  void ChangeExplorationMode(std::optional<ExplorationMode> mode) { _selectedExplorationMode = mode; }
  bool IsWalkingExplorationModeSelected() const {
    return _selectedExplorationMode == ExplorationMode::WalkingMode;
  }
  bool IsCarExplorationModeSelected() const { return _selectedExplorationMode == ExplorationMode::CarMode; }
  // Nothing outside a car run.
  std::optional<CarExplorationState> CurrentCarExplorationState() const {
    return _currentCarExplorationState;
  }
  // True when the car has now stopped. The GameServicesManager's also shows the stored rewards.
  bool ToggleCarExplorationState();

  bool IsBayLocked() { return GetExploration().IsBayLocked(); }
  bool IsBayAvailable() { return GetExploration().IsBayAvailable(); }
  std::string GetBayUnlockTimeDesc() { return GetExploration().GetBayUnlockTimeDesc(); }
  // At every mooring. The first of an opening starts the visit and prepares the offers.
  void ScheduleBayLock();
  void OnBayLeft();
  void ResetBay();

  // Empty outside a visit.
  const QuestList& BayDeliverGoodsQuests() const { return _bayOffers.DeliverGoodsQuests; }
  const QuestList& BayQuests() const { return _bayOffers.Quests; }
  const std::vector<std::shared_ptr<CargoItemData>>& CurrentBayMerchantOffer() const {
    return _bayOffers.MerchantOffer;
  }
  // Both replace the quests that the player has not accepted.
  const QuestList& RefreshBayDeliverGoodsQuests();
  const QuestList& RefreshBayQuests();
  void CompleteBayMerchantRequest(const std::string& itemId);
  // The fraction that the captain talks a merchant down by.
  float GetSkillBonusValue();

  void OnIslandFoundDuringCarExploration(const std::shared_ptr<IslandLocation>& island);
  void OnRandomActivityFoundDuringCarExploration(RandomActivityType type);
  bool HasAnyIslandFoundDuringCarExploration() { return !GetExploration().CarExplorationIslands().empty(); }
  bool HasAnyRandomActivityFoundDuringCarExploration(RandomActivityType type) {
    return GetExploration().CarExplorationRandomActivities().contains(type);
  }
  // Both take a single find off the list; its rewards are the caller's business.
  void OnCarExplorationIslandsCollected(const std::string& islandId);
  void OnCarExplorationRandomActivityCollected(RandomActivityType type);
  // These two announce nothing: call OnCarExplorationActivitiesUpdated when done.
  CollectedFinds CollectCarExplorationRandomActivitiesRewards(RandomActivityType type, int maxAmount = 0);
  std::vector<Reward> CollectCarExplorationIslandsRewards();
  void OnCarExplorationActivitiesUpdated();

  void RegisterNewIsland(const std::shared_ptr<IslandLocation>& island);
  std::shared_ptr<IslandLocation> TryGetIslandLocation(const std::string& id) {
    return GetExploration().FindIsland(id);
  }
  bool IsIslandRegisteredAlready(const std::string& id) {
    return GetExploration().IsIslandRegisteredAlready(id);
  }
  // Of an island or an anchor.
  std::optional<std::string> GetIslandLocationName(const std::string& destinationId);
  void OnIslandRewardsClaimed(const std::string& islandId);
  void OnAnchorRewardClaimed(const std::string& anchorId);

  // In metres; not a number for an invalid coordinate.
  double GetDistanceToNearestAnchorLocation(Coordinate coordinate);
  bool CanDropAnchor(Coordinate playerLocation);
  void DropAnchor(std::shared_ptr<AnchorLocation> anchor);

  // Who still wants the item and how many, by the name of the place: the bay, then islands, then
  // anchors. Places that share a name share an entry.
  OrderedMap<std::string, int> GetMerchantItemRequests(const std::string& itemId);

  std::string SaveKey() const override { return "Exploration"; }
  std::optional<std::string> Save(bool isQuitting) override;
  void LoadData() override;

  Engine::Event<bool> OnBayStateChanged;                  // Whether the bay is open.
  Engine::Event<bool> OnCarExplorationActivitiesChanged;  // Whether any find is waiting.
  Engine::Event<> OnAnchorLocationCreated;
  Engine::Event<CarExplorationState> OnCarExplorationStateChanged;

 protected:
  void CreateDefault() override { _exploration = std::make_unique<Exploration>(); }

 private:
  void ScheduleBayUnlock(ExplorationMode mode);
  void UnlockBay();
  void OnBayLocked();
  void OnFindsChanged();

  std::unique_ptr<Exploration> _exploration;
  std::optional<CarExplorationState> _currentCarExplorationState;
  std::optional<ExplorationMode> _selectedExplorationMode;
  BayOffers _bayOffers;
};

}  // namespace Brinehold
