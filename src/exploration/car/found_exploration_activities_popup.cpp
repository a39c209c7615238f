/*
 * Lists what a drive has found, one row per kind, and lets the player claim from the picked kind
 * or take everything after an advert. Show fills the rows from the exploration record, and
 * OnSelected remembers the picked row, which Claim turns into an island's rewards or a mini game.
 * Both close the popup first, so what follows runs in static functions that hold a Ref to the
 * MiniGamesManager, and Reopen shows the popup again while finds remain. RequestAutoClaim takes
 * the other path, where AutoClaim collects all that fits in one go and does not reopen.
 */
#include "exploration/car/found_exploration_activities_popup.h"

#include <algorithm>

#include "exploration/car/car_exploration_activity_item_ui.h"
#include "exploration/mini_games/mini_games_manager.h"
#include "screens/empty_notice.h"
#include "screens/quests/cabin_check.h"
#include "shell/kit/kit.h"
#include "shell/online/ad_button.h"
#include "shell/online/ads_manager.h"
#include "shell/online/events_manager.h"
#include "shell/popups/popup_manager.h"
#include "state/data/activity_presets.h"
#include "state/data/common_game_assets.h"
#include "state/model/car_finds.h"
#include "state/model/exploration.h"
#include "state/model/rewards_manager.h"
#include "state/services/exploration_service.h"
#include "state/services/game_services_manager.h"
#include "state/services/ship_service.h"

namespace Brinehold {
namespace {

using namespace Engine;

// Islands, then chests, then survivors.
constexpr int RowCount = 3;

GameServicesManager& Services() { return GameServicesManager::Instance(); }
ExplorationService& Service() { return Services().GetExplorationService(); }
Exploration& Finds() { return Service().GetExploration(); }

// A type with no entry in the record counts as zero.
int CountOf(RandomActivityType type) {
  const int* count = Finds().CarExplorationRandomActivities().TryGet(type);
  return count ? *count : 0;
}

int FreeCabinPlaces() { return Services().GetShipService().GetShip().GetFreeSpotsCount(); }

// A survivor needs a free place; what is left waits for one.
bool CanCollectAnything() {
  // Narrower than the test that shows the claim buttons: three survivors, a full cabin and nothing
  // else give false here, although there are finds.
  return !Finds().CarExplorationIslands().empty() || CountOf(RandomActivityType::FloatingChest) > 0 ||
         (CountOf(RandomActivityType::Survivor) > 0 && FreeCabinPlaces() > 0);
}

// The enum's types without the excluded ones, in enum order. That order is also the order of the
// rows below the islands.
std::vector<RandomActivityType> RecordedTypes() {
  std::vector<RandomActivityType> types;
  for (const auto type : Enums::GetEnumValues<RandomActivityType>()) {
    const auto& excluded = CarFinds::RandomActivitiesExcludedFromCarExploration;
    if (std::find(excluded.begin(), excluded.end(), type) == excluded.end()) types.push_back(type);
  }
  return types;
}

}  // namespace

void FoundExplorationActivitiesPopup::Build(Kit& ui) {
  BuildWindow(ui, "Finds", [&] {
    _introText =
        ui.Label(Style::Message, "What the crew spotted on the way. Pick one to claim it.").GetObject();
    for (int row = 0; row < RowCount; ++row) {
      const auto tile = ui.View<CarExplorationActivityItemUI>();
      tile->OnSelected.Subscribe(*this, &FoundExplorationActivitiesPopup::OnSelected);
      _activityTiles.push_back(tile);
    }
    _emptyText =
        ui.Label(Style::Message,
                 EmptyNotice("ships/sloop", "Nothing found yet.\nDrive on, and the crew keeps a lookout."))
            .Name("EmptyText")
            .GetObject();
    ui.Row([&] {
        _claimButton = ui.Button("Claim", Tone::Go)
                           .Name("ClaimButton")
                           .Grow()
                           .OnClick(*this, &FoundExplorationActivitiesPopup::Claim);
        _autoClaimButton = ui.View<AdButton>("Claim all").Name("AutoClaimButton").Grow();
      }).Gap(Theme::Gap);
  });
  _autoClaimButton->RegisterButton(*this, &FoundExplorationActivitiesPopup::RequestAutoClaim);
  _autoClaimButton->SetValidate(CanCollectAnything);
}

void FoundExplorationActivitiesPopup::Show(MiniGamesManager& miniGamesManager) {
  _miniGamesManager = miniGamesManager;
  // The old pick is dropped before RefreshClaimButtons reads it, so Claim starts out disabled each
  // time the popup is shown.
  _currentSelectedActivity = nullptr;
  const Exploration& finds = Finds();
  _emptyText->SetActive(!finds.HasAnyActivitiesFoundDuringCarExploration());
  _introText->SetActive(!_emptyText->IsActive());
  RefreshClaimButtons();

  _activityTiles[0]->Setup(CommonGameAssets::GetIslandIcon(), std::ssize(finds.CarExplorationIslands()),
                           std::nullopt);
  const std::vector<RandomActivityType> types = RecordedTypes();
  for (size_t row = 1; row < _activityTiles.size(); ++row) {
    // Row 1 takes the first type and row 2 the second. With fewer types than rows, at() throws
    // instead of reading past the end.
    const RandomActivityType type = types.at(row - 1);
    _activityTiles[row]->Setup(CommonGameAssets::GetRandomActivityIcon(type), CountOf(type), type);
  }
}

// Keeps a single row picked: the tapped one is remembered and the other tiles lose their mark. The
// refresh comes last, since it is the stored pick that enables Claim.
void FoundExplorationActivitiesPopup::OnSelected(CarExplorationActivityItemUI& row) {
  _currentSelectedActivity = row;
  for (const auto& tile : _activityTiles) {
    if (tile != &row) tile->Unselect();
  }
  RefreshClaimButtons();
}

void FoundExplorationActivitiesPopup::RefreshClaimButtons() {
  const bool hasFinds = Finds().HasAnyActivitiesFoundDuringCarExploration();
  _claimButton->SetActive(hasFinds);
  _claimButton->SetInteractable(static_cast<bool>(_currentSelectedActivity));
  _autoClaimButton->SetActive(hasFinds);
  _autoClaimButton->RefreshButtonState();
}

// Sends the picked row to its own way of claiming. A row without a type is the islands. Only a
// survivor has to pass CheckSpaceInCabin, because the test for the type comes first and cuts the
// check short for the rest.
void FoundExplorationActivitiesPopup::Claim() {
  if (!_currentSelectedActivity) return;
  const std::optional<RandomActivityType> type = _currentSelectedActivity->GetRandomActivityType();
  if (!type) {
    ClaimIsland();
  } else if (*type != RandomActivityType::Survivor || CheckSpaceInCabin()) {
    LaunchMiniGame(*type);
  }
}

void FoundExplorationActivitiesPopup::ClaimIsland() {
  const std::vector<std::string>& islands = Finds().CarExplorationIslands();
  if (islands.empty()) return;
  // The id is a copy, so it stays valid if collecting the island changes the list it came from.
  const std::string islandId = islands.front();
  // An island whose location cannot be found is not collected, and the popup stays open.
  if (!Service().TryGetIslandLocation(islandId)) return;
  Close();
  Service().OnCarExplorationIslandsCollected(islandId);
  PopupManager::ShowRewardsViewConsideringTemporaryStorage(
      RewardsManager::GetIslandRewards(), [manager = _miniGamesManager] { Reopen(manager); });
}

// A game that cannot start now uses nothing up. The find is taken off the record only once the game is
// decided, in the frame that grants what it brings: a game that dies with the app leaves it to be claimed.
void FoundExplorationActivitiesPopup::LaunchMiniGame(RandomActivityType type) {
  if (!_miniGamesManager || _miniGamesManager->IsBusy()) return;
  Close();
  // The callbacks run after the popup has closed, so they capture this Ref and the type and do not
  // touch the popup.
  const Ref<MiniGamesManager> manager = _miniGamesManager;
  manager->LaunchMiniGame(
      type,
      [manager, type](const ExplorationActivityPreset& preset) {
        // This comes before the rewards are shown because Reopen looks at what is left on the
        // record, and must not offer this find again.
        Service().OnCarExplorationRandomActivityCollected(type);
        OnRewardReceived(preset, manager);
      },
      [manager, type] {
        // A lost game uses the find up too. The routine is started on the manager, as the closed
        // popup cannot be relied on to carry it.
        Service().OnCarExplorationRandomActivityCollected(type);
        manager->StartRoutine(ReopenAfterGame(manager));
      });
}

// A lost game is still acted out when it is lost, and the finds are offered again once it is over.
Routine FoundExplorationActivitiesPopup::ReopenAfterGame(Ref<MiniGamesManager> miniGamesManager) {
  while (miniGamesManager && miniGamesManager->IsBusy()) co_await NextFrame{};
  Reopen(miniGamesManager);
}

void FoundExplorationActivitiesPopup::OnRewardReceived(const ExplorationActivityPreset& preset,
                                                       const Ref<MiniGamesManager>& miniGamesManager) {
  // The cast gives null for a preset of another kind, so only a survivor's preset counts as a
  // rescue.
  if (dynamic_cast<const SurvivorActivityPreset*>(&preset)) Services().SurvivorRescued();
  std::vector<Reward> rewards = preset.GetCombinedRewards();
  if (rewards.empty()) return;
  PopupManager::ShowRewardsViewConsideringTemporaryStorage(std::move(rewards),
                                                           [miniGamesManager] { Reopen(miniGamesManager); });
}

// Does nothing once the manager is gone or the record is empty. With one find left after a claim
// the popup comes back; with none it does not.
void FoundExplorationActivitiesPopup::Reopen(const Ref<MiniGamesManager>& miniGamesManager) {
  if (!miniGamesManager || !Finds().HasAnyActivitiesFoundDuringCarExploration()) return;
  PopupManager::Show<FoundExplorationActivitiesPopup>(
      *miniGamesManager,
      [miniGamesManager](FoundExplorationActivitiesPopup& popup) { popup.Show(*miniGamesManager); });
}

void FoundExplorationActivitiesPopup::RequestAutoClaim() {
  // The popup may be gone when the advert ends, so it is held by a Ref and tested before Close.
  // AutoClaim is static and runs either way.
  AdsManager::Instance().TryToShowRewardedAd(Ads::CollectActivities,
                                             [popup = Ref<FoundExplorationActivitiesPopup>(this)] {
                                               if (popup) popup->Close();
                                               AutoClaim();
                                             });
}

// Gathers islands, then chests, then survivors into one merged list, so the player sees a single
// rewards view. A kind with no finds is skipped and adds nothing.
void FoundExplorationActivitiesPopup::AutoClaim() {
  EventsManager::SendVideoAdEvent(Ads::CollectActivities);
  ExplorationService& service = Service();
  std::vector<Reward> rewards;
  if (service.HasAnyIslandFoundDuringCarExploration())
    rewards = service.CollectCarExplorationIslandsRewards();
  if (service.HasAnyRandomActivityFoundDuringCarExploration(RandomActivityType::FloatingChest)) {
    rewards = RewardsManager::MergeRewards(
        std::move(rewards),
        service.CollectCarExplorationRandomActivitiesRewards(RandomActivityType::FloatingChest).Rewards);
  }
  // Limits how many survivors are collected: with five waiting and two free places, two is the
  // number passed on. Amount then tells how many were really taken.
  const int freePlaces = FreeCabinPlaces();
  if (service.HasAnyRandomActivityFoundDuringCarExploration(RandomActivityType::Survivor) && freePlaces > 0) {
    const CollectedFinds survivors =
        service.CollectCarExplorationRandomActivitiesRewards(RandomActivityType::Survivor, freePlaces);
    // One call stands for one survivor, so an Amount of 2 makes two calls.
    for (int survivor = 0; survivor < survivors.Amount; ++survivor) Services().SurvivorRescued();
    rewards = RewardsManager::MergeRewards(std::move(rewards), survivors.Rewards);
  }
  // Called once, after the last collection, so that it speaks for the final record and not for a
  // half-emptied one.
  service.OnCarExplorationActivitiesUpdated();
  PopupManager::ShowRewardsView(std::move(rewards));
}

}  // namespace Brinehold
