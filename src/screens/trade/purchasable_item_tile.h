/*
 * Defines the common tile for buying goods, which keeps its offer, quantity and pay button in
 * agreement. Subclasses alter the stock limit, the texts and the purchase by overriding the
 * protected virtual methods.
 */
#pragma once

#include <memory>

#include "screens/trade/shop_item_tile.h"
#include "shell/kit/kit_fwd.h"
#include "state/model/cargo_item_data.h"

namespace Brinehold {

class CurrencyButton;
class ItemSummary;

// One offer of goods, with a pay button whose price follows the chosen quantity.
class PurchasableItemTile : public Engine::Component, public IShopItemTile {
 public:
  static constexpr float ShopItemSellPriceFactor = 1;
  static constexpr char RoomForText[] = "Room for {0}";

  void Build(Kit& ui);
  void SetupTile(std::shared_ptr<CargoItemData> offer, Engine::Action onPurchase);
  void SetCurrentItemQuantity(int quantity) override;

 protected:
  CargoItemData& CurrentCargoItem() const { return *_currentCargoItem; }
  ItemSummary& Summary() const { return *_summary; }
  void SetBuyButtonText(std::string_view markup);

  // Runs once the price has been paid.
  virtual void TryBuyItem();
  // Handed to the hold along with the bought goods.
  virtual float GetItemSellPriceFactor() const { return ShopItemSellPriceFactor; }
  virtual void RefreshQuantityText();
  virtual void UpdateCurrentItemQuantity(int quantity);
  // What a negative quantity turns into; here it is the free room in the hold.
  virtual int GetMaxAvailableItemQuantity() const;

 private:
  bool ValidatePurchase() const;
  void RefreshRoom();
  void RefreshHeldAmount();

  Ref<ItemSummary> _summary;
  Ref<CurrencyButton> _itemCurrencyButton;
  // Shared with the supplier of the offer, who therefore sees the quantity chosen here.
  std::shared_ptr<CargoItemData> _currentCargoItem;
  Engine::Action _onPurchase;
};

}  // namespace Brinehold
