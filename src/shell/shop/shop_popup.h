#pragma once

#include "shell/popups/popup.h"

namespace Brinehold {

class IShopTab;

// Gem packs and special offers. It is locked while a purchase runs, until the store has been slow long enough
// that the player may close it and leave the purchase to arrive by itself.
class ShopPopup final : public Popup {
 public:
  static constexpr PopupType Type = PopupType::Shop;

  ShopPopup() : Popup(Type) {}
  void Build(Kit& ui);
  void ShowPopup();

 private:
  void Packs() { ShowTab(ShopTab::Packs); }
  void SpecialOffers() { ShowTab(ShopTab::SpecialOffers); }
  void ShowTab(ShopTab tab);
  void OnPurchaseStateChanged(bool isPurchasing);
  void OfferToLeave();

  Ref<TabMenu> _tabMenu;
  Ref<IShopTab> _packsTab;
  Ref<IShopTab> _specialOffersTab;
  Ref<Engine::Object> _purchaseOverlay;
  Ref<Engine::Object> _leaveWhileWaiting;
  Engine::Tween _patience;
};

}  // namespace Brinehold
