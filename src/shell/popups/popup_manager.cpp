/*
 * Opens registered popups one per type, and works out the sorting order that the top bar needs
 * above or below them. Open records a request in _openedPopups, builds the popup later, and pushes
 * an entry on _sortingOrders once it is there; TryClosePopup undoes both. Each change to that
 * stack, or to whether a reveal is showing, is announced through OnPopupStateChanged. Rewards are
 * passed on to a RewardsQueue and tooltips share the popup canvas.
 */
#include "shell/popups/popup_manager.h"

#include "engine/assets/assets.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "shell/popups/sorting_order.h"
#include "shell/rewards/rewards_queue.h"
#include "shell/tooltips/tooltip.h"
#include "state/services/game_services_manager.h"
#include "state/services/ship_service.h"

namespace Brinehold {

using Engine::Object;

namespace {

// The cargo popup follows a reveal whose goods did not all fit into the hold.
Engine::Action ThenCargo(Engine::Action onCompleted) {
  // The caller's completion runs first and the cargo popup is asked for straight after, without
  // either waiting for the other to close.
  return [onCompleted = std::move(onCompleted)] {
    if (onCompleted) onCompleted();
    GameServicesManager::Instance().GetShipService().ShowCargoPopupIfTemporaryStorageHasItems();
  };
}

}  // namespace

void PopupManager::Assemble() {
  _popupCanvas = Kit{*this}.ScreenCanvas(SortingOrder::Popups).Name("PopupCanvas");
  // The queue must exist before any popup opens, because AnnounceTopBarOrder reads it each time.
  _rewardsQueue = Engine::Spawn<RewardsQueue>(&GetObject());
  _rewardsQueue->ShowingChanged.Subscribe(*this, &PopupManager::AnnounceTopBarOrder);
  _rewardsQueue->Revealed.Subscribe(*this, [] { OnRewardsRevealed.Raise(); });
  Engine::World::Get<Engine::Scenes>().OnSceneCleared.Subscribe(*this, &PopupManager::CloseOrphans);
}

bool PopupManager::IsPopupOpened(PopupType popupType) {
  return InstanceExists() && Instance()._openedPopups.contains(popupType);
}

void PopupManager::TryClosePopup(PopupType popupType) {
  if (!IsPopupOpened(popupType)) return;
  PopupManager& manager = Instance();
  const Engine::InstanceHandle instance = manager._openedPopups.at(popupType).Instance;
  // A popup still being loaded has no stack entry yet, and its own completion deals with its
  // record.
  if (!instance.Succeeded()) return;
  instance.Release();
  manager._openedPopups.erase(popupType);
  // Runs after the erase, so listeners who ask IsPopupOpened already get false for this type.
  manager.RunPopupClosed(popupType);
}

void PopupManager::ShowTooltip(const TooltipData& tooltipData, Engine::Vec3 position) {
  PopupManager& manager = Instance();
  if (manager._tooltip) {
    manager._tooltip->InstaClose();
    Engine::Destroy(manager._tooltip->GetObject());
  }
  manager._tooltip = Kit{*manager._popupCanvas}.View<Tooltip>();
  Object& object = manager._tooltip->GetObject();
  // The callback holds this tooltip's own object, not _tooltip, which may be a newer one by the
  // time it runs.
  manager._tooltip->ShowTooltip(tooltipData, position, manager._popupCanvas->GetRect(),
                                [&object] { Engine::Destroy(object); });
}

void PopupManager::ShowRewardsView(std::vector<Reward> rewards, Engine::Action onCompleted, float delay) {
  Instance()._rewardsQueue->Add(std::move(rewards), ThenCargo(std::move(onCompleted)), delay);
}

void PopupManager::ShowRewardsViewConsideringTemporaryStorage(std::vector<Reward> rewards,
                                                              Engine::Action onCompleted, float delay) {
  // Here the completion is handed to the ship service instead of being run first, which lets it
  // wait for the cargo popup.
  const auto complete = [onCompleted = std::move(onCompleted)] {
    GameServicesManager::Instance().GetShipService().ShowCargoPopupIfTemporaryStorageHasItems(onCompleted);
  };
  Instance()._rewardsQueue->Add(std::move(rewards), complete, delay);
}

void PopupManager::ShowGrantedRewardsView(std::vector<Reward> rewards, Engine::Action onCompleted,
                                          float delay) {
  Instance()._rewardsQueue->AddGranted(std::move(rewards), ThenCargo(std::move(onCompleted)), delay);
}

void PopupManager::CloseRewardsView() { Instance()._rewardsQueue->CloseView(); }

bool PopupManager::IsRewardsViewOpened() { return InstanceExists() && !Instance()._rewardsQueue->IsIdle(); }

// Adds what waits in the queue to the stored rewards that are already granted. With 30 waiting, 20
// stored and granted, and 50 stored but not granted, the result is 50. A manager that does not
// exist adds nothing.
int64_t PopupManager::UnrevealedAmount(RewardType type) {
  int64_t amount = InstanceExists() ? Instance()._rewardsQueue->WaitingAmount(type) : 0;
  if (const GameServicesManager* services = GameServicesManager::TryGetInstance()) {
    for (const Reward& reward : services->GetStoredRewards()) {
      if (reward.GetRewardType() == type && reward.IsGranted()) amount += reward.RewardAmount();
    }
  }
  return amount;
}

void PopupManager::Open(PopupType popupType, Engine::Owner requester, std::function<void(Popup&)> onShown) {
  if (IsPopupOpened(popupType)) return;
  const auto info = _popups.find(popupType);
  if (info == _popups.end()) {
    Engine::Log::Error("[PopupManager] Popup with id {popupType} does not exist!",
                       Enums::GetEnumName(popupType));
    return;
  }

  const auto load = [this, requester, build = info->second.Build]() -> std::optional<Ref<Object>> {
    // The requester may have gone between the request and the load; giving nothing makes `open`
    // receive an empty instance.
    if (!requester.IsAlive()) return std::nullopt;
    Kit ui{*_popupCanvas};
    return build(ui).GetObject();
  };
  const auto open = [this, popupType, onShown = std::move(onShown)](const Ref<Object>& instance) {
    if (!instance) {
      // Removes the record of a dropped request, or the type would count as opened for good and
      // later requests would be ignored. Nothing was pushed on the stack, so there is nothing to
      // announce.
      _openedPopups.extract(popupType).mapped().Instance.Release();
      return;
    }
    Popup& popup = *instance->Get<Popup>();
    // The sorting order is settled before the fade starts, and `onShown` fills the popup in the
    // same call, while it is still transparent.
    RunPopupOpened(popup);
    popup.InitPopup();
    onShown(popup);
  };
  // The record is stored at once, which is what blocks a second request during loading. `open`
  // relies on finding it, so loading must not complete before this assignment.
  _openedPopups[popupType] = {Engine::Assets::Load<Ref<Object>>(*this, load).OnCompleted(open), requester};
}

// Once the top bar is raised it stays so, and a popup that should cover it is lifted further.
void PopupManager::RunPopupOpened(Popup& popup) {
  // Say a popup with the bar in front opens first: its entry raises the bar. One that should cover
  // the bar then opens, is lifted to PopupOverTopBar, and gets a raised entry too, so the bar
  // stays put even if the first closes before it. On an empty stack the second kind leaves its
  // entry without an order.
  const bool overlaysTopBar = _popups.at(popup.GetPopupType()).ShouldOverlayTopBar;
  const bool isTopBarRaised = TopOfStack().has_value();
  if (isTopBarRaised && !overlaysTopBar) popup.TryOverrideSortingOrder(SortingOrder::PopupOverTopBar);

  StackEntry entry{popup.GetPopupType()};
  if (overlaysTopBar || isTopBarRaised) entry.TopBarOrder = SortingOrder::TopBarWithPopups;
  _sortingOrders.push_back(entry);
  AnnounceTopBarOrder();
}

void PopupManager::RunPopupClosed(PopupType popupType) {
  // Removes by type instead of popping the last entry, since popups need not close in the order
  // they opened.
  std::erase_if(_sortingOrders, [&](const StackEntry& entry) { return entry.Type == popupType; });
  AnnounceTopBarOrder();
}

// A popup that the old scene asked for may hold on to it, such as the shipyard to the hub's film stage.
void PopupManager::CloseOrphans() {
  // Collected first because TryClosePopup erases from the map being walked. Orphans still loading
  // are left alone by it and dropped later by the requester check in Open.
  std::vector<PopupType> orphans;
  for (const auto& [type, opened] : _openedPopups) {
    if (!opened.Requester.IsAlive()) orphans.push_back(type);
  }
  for (const PopupType type : orphans) TryClosePopup(type);
}

// None means either no popups or a top one that leaves the bar alone; in both cases the bar keeps
// its own order.
std::optional<int> PopupManager::TopOfStack() const {
  return _sortingOrders.empty() ? std::nullopt : _sortingOrders.back().TopBarOrder;
}

void PopupManager::AnnounceTopBarOrder() const {
  // A reveal on the screen outranks the stack; when it ends, ShowingChanged brings the stack's
  // order back.
  OnPopupStateChanged.Raise(_rewardsQueue->IsShowing() ? SortingOrder::TopBarWithRewardsView : TopOfStack());
}

}  // namespace Brinehold
