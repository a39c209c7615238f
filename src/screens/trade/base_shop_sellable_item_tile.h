#pragma once

#include <cstdint>

#include "shell/kit/kit_fwd.h"

namespace Brinehold {

class ItemSummary;
struct ItemPreset;

// A card that sells a number of pieces out of the hold, once the player has confirmed it.
class BaseShopSellableItemTile : public Engine::Component {
 protected:
  // `extras` adds to the right of the sell button.
  void BuildCard(Kit& ui, const Engine::Action& extras = {});
  void SetItem(const ItemPreset& item);
  // The pieces that the button sells. It is shown while that many are held.
  void SetQuantity(int quantity);

  const ItemPreset& GetItemPreset() const { return *_itemPreset; }
  int Quantity() const { return _quantity; }
  int HeldAmount() const;
  bool CheckCanSell() const { return _quantity > 0 && HeldAmount() >= _quantity; }
  ItemSummary& Summary() const { return *_summary; }

  // The goods have left the hold and the gold has been paid.
  virtual void OnSold() = 0;

 private:
  uint32_t TotalValue() const;
  void AskToSell();
  void OnSellConfirmed();

  Ref<ItemSummary> _summary;
  Ref<PushButton> _sellItemButton;
  const ItemPreset* _itemPreset = nullptr;
  int _quantity = 0;
};

}  // namespace Brinehold
