#pragma once

#include "screens/trade/merchant_stand.h"
#include "shell/popups/popup.h"

namespace Brinehold {

class IMerchantTab;

// A merchant's stand, with one tab to buy and one to fill requests.
class MerchantPopup final : public Popup {
 public:
  static constexpr PopupType Type = PopupType::Merchant;

  MerchantPopup() : Popup(Type) {}
  void Build(Kit& ui);
  // The popup closes if the stand goes away, as an island does when the player walks on.
  void ShowPopup(Ref<IMerchantStand> stand);

  void Shop() { ShowTab(MerchantTab::Shop); }
  void Requests() { ShowTab(MerchantTab::Requests); }

 private:
  void Update() override;
  void ShowTab(MerchantTab tab);

  Ref<TabMenu> _tabMenu;
  Ref<Ui::Rect> _pages;
  Ref<IMerchantTab> _shopTab;
  Ref<IMerchantTab> _requestsTab;
  Ref<IMerchantStand> _currentMerchantStand;
};

}  // namespace Brinehold
