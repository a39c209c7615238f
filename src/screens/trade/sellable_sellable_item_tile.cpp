/*
 * Offers held goods for sale, keeping the quantity within what is held and hiding the tile once
 * nothing is left.
 */
#include "screens/trade/sellable_sellable_item_tile.h"

#include "screens/trade/item_summary.h"

namespace Brinehold {

void SellableSellableItemTile::SetupTile(const ItemPreset& item) {
  SetItem(item);
  SetCurrentItemQuantity(1);
}

void SellableSellableItemTile::SetCurrentItemQuantity(int quantity) {
  const int held = HeldAmount();
  // With 7 held, 3 stays 3, 10 becomes 7, and -1 or 0 also means all 7.
  SetQuantity(quantity <= 0 ? held : std::min(held, quantity));
  Summary().SetQuantity(Quantity());
  Summary().SetHeldAmount(held);
}

void SellableSellableItemTile::OnSold() {
  SetCurrentItemQuantity(1);
  SetActive(HeldAmount() > 0);
  OnItemSold.Raise();
}

}  // namespace Brinehold
