/*
 * Lists the common goods in the hold for sale and resets the shop after each sale. The base class
 * calls InitShopContent when the popup is shown; a sale keeps the tiles and refreshes the notice,
 * the capacity and the quantity.
 */
#include "screens/trade/market_popup.h"

#include "screens/empty_notice.h"
#include "state/model/cargo.h"

namespace Brinehold {

void MarketPopup::Build(Kit& ui) {
  BuildWindow(ui, "Market", [&] { BuildShop(ui); });
  // The event belongs to the tile class, so one subscription covers tiles added later.
  SellableSellableItemTile::OnItemSold.Subscribe(*this, &MarketPopup::OnItemSold);
}

void MarketPopup::InitShopContent(const Cargo& cargo) {
  RefreshEmptyState(cargo);
  Tiles().Clear();
  for (const auto& slot : cargo.CargoSlots()) {
    const Item* piece = slot->CurrentItem();
    // Empty slots have no piece and are passed over.
    if (piece && piece->GetItemPreset().Rarity == Rarity::Common)
      Tiles().Add().SetupTile(piece->GetItemPreset());
  }
}

// The sold tile is back at one piece, so every tile and the buttons go back to one with it.
void MarketPopup::OnItemSold() {
  RefreshEmptyState(Hold::Contents());
  RefreshCargoCapacity();
  Buttons().UpdateQuantity(ShopButtons::OneItemQuantity);
}

void MarketPopup::RefreshEmptyState(const Cargo& cargo) {
  Buttons().SetButtonsState(cargo.HasAnyItemsToSell());
  SetEmptyMessage(
      cargo.HasAnyItemsToSell()
          ? EmptyNotice("islands/palm",
                        "The market only buys common goods.\nKeep the rest for merchants and upgrades.")
          : EmptyNotice("ships/sloop", "Your hold is empty.\nGo exploring, and bring back goods."));
}

}  // namespace Brinehold
