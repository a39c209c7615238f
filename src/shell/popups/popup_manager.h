#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/assets/asset_handle.h"
#include "shell/kit/kit.h"
#include "shell/popups/popup.h"
#include "shell/tooltips/tooltip_data.h"
#include "state/model/reward.h"
#include "state/util/singleton.h"

namespace Brinehold {

class Tooltip;
class RewardsQueue;

// Whether the top bar, with the player's purse, is lifted over a popup.
enum class TopBarPlace { Behind, InFront };

// Opens every popup, at most one of each type, and tells the top bar where it stands among them.
class PopupManager final : public LastingSingleton<PopupManager> {
 public:
  // The sorting order that the top bar must take, or none for its own.
  static inline Engine::Event<std::optional<int>> OnPopupStateChanged;

  template <typename T>
  void Register(TopBarPlace topBar = TopBarPlace::Behind) {
    _popups[T::Type] = {[](Kit& ui) -> Popup& { return *ui.View<T>(); }, topBar == TopBarPlace::InFront};
  }

  // Opens a T in the next frame and hands it to `onShown` to be filled. Does nothing while a T is open or on
  // its way. The request is dropped if `requester` is gone by then, and the popup is closed at once with the
  // next scene change that finds it gone, so `onShown` may capture it:
  //   PopupManager::Show<ShipPopup>(*this, [](ShipPopup& popup) { popup.Show(); });
  template <typename T>
  static void Show(Engine::Owner requester, std::function<void(T&)> onShown = {}) {
    Instance().Open(T::Type, std::move(requester), [onShown = std::move(onShown)](Popup& popup) {
      if (onShown) onShown(static_cast<T&>(popup));
    });
  }
  // For an `onShown` that needs nothing of its caller.
  template <typename T>
  static void Show(std::function<void(T&)> onShown = {}) {
    Show<T>(Instance(), std::move(onShown));
  }

  // Open, closing or on its way.
  static bool IsPopupOpened(PopupType popupType);
  // At once, with no animation and no OnPopupClosed. One that is still on its way is left alone.
  static void TryClosePopup(PopupType popupType);

  // Beside a control at that position in the world, in place of any other tooltip.
  static void ShowTooltip(const TooltipData& tooltipData, Engine::Vec3 position);
  // Grants the rewards at once and reveals them: the caller never grants them itself. So call it in the same
  // frame as whatever earns them, and the two are saved together. A request waits for `delay` seconds of game
  // time and for the reveals before it, and the purse on the top bar waits for its tiles. The view outlasts
  // scenes, so wrap an `onCompleted` that captures a component in Engine::Guarded. The cargo popup follows
  // if something did not fit into the hold. With no rewards nothing happens, not even `onCompleted`.
  static void ShowRewardsView(std::vector<Reward> rewards, Engine::Action onCompleted = {}, float delay = 0);
  // The same, but `onCompleted` waits until that cargo popup has closed.
  static void ShowRewardsViewConsideringTemporaryStorage(std::vector<Reward> rewards,
                                                         Engine::Action onCompleted = {}, float delay = 0);
  // Only reveals rewards that were granted when they were earned, earlier than they could be shown. The purse
  // has waited for them since.
  static void ShowGrantedRewardsView(std::vector<Reward> rewards, Engine::Action onCompleted = {},
                                     float delay = 0);
  // Ends the reveal at once, without its completion.
  static void CloseRewardsView();
  // On the screen or on its way.
  static bool IsRewardsViewOpened();
  // Granted, and yet to be shown by a reveal: the top bar leaves it out until then. This includes what was
  // earned while driving.
  static int64_t UnrevealedAmount(RewardType type);
  // Raised when a reveal has shown some of that.
  static inline Engine::Event<> OnRewardsRevealed;

 private:
  struct PopupInfo {
    Popup& (*Build)(Kit&);
    bool ShouldOverlayTopBar;
  };

  struct OpenedPopup {
    Engine::InstanceHandle Instance;
    Engine::Owner Requester;
  };

  struct StackEntry {
    PopupType Type;
    std::optional<int> TopBarOrder;
  };

  void Assemble() override;

  void Open(PopupType popupType, Engine::Owner requester, std::function<void(Popup&)> onShown);
  void RunPopupOpened(Popup& popup);
  void RunPopupClosed(PopupType popupType);
  void CloseOrphans();
  std::optional<int> TopOfStack() const;
  void AnnounceTopBarOrder() const;

  Ref<Ui::Canvas> _popupCanvas;
  Ref<Tooltip> _tooltip;
  Ref<RewardsQueue> _rewardsQueue;
  std::map<PopupType, PopupInfo> _popups;
  std::map<PopupType, OpenedPopup> _openedPopups;
  std::vector<StackEntry> _sortingOrders;
};

}  // namespace Brinehold
