/*
 * Shows a stand's offers under a header with the hold's room and the quantity buttons. A chosen
 * quantity travels from the buttons through the registered callback to every tile. A purchase
 * travels back from the tile, updates the room and sets the buttons to one piece again.
 */
#include "screens/trade/merchant_shop_tab.h"

#include "screens/cargo/hold.h"
#include "screens/empty_notice.h"
#include "screens/trade/shop_buttons.h"
#include "screens/trade/shop_header.h"
#include "shell/kit/kit.h"

namespace Brinehold {

void MerchantShopTab::Build(Kit& ui) {
  ui.Column([&] {
      _header = ui.View<ShopHeader>();
      _shopItemTiles =
          ui.List(EmptyNotice("islands/palm", "Nothing for sale here.\nTry the merchant at the Bay.")).Grow();
    }).Gap(Theme::SmallGap);
  _header->Buttons().Register([this](int quantity) { UpdateItemsQuantity(quantity); });
}

void MerchantShopTab::RefreshTab(bool isActive, const Ref<IMerchantStand>& stand) {
  SetActive(isActive);
  // The stand is not touched when the tab is being hidden; an active tab needs one.
  if (!isActive) return;

  const auto offers = stand->ShopItems();
  _header->SetActive(!offers.empty());
  RefreshCargoCapacity();
  _shopItemTiles.Show(offers, [this](PurchasableItemTile& tile, const std::shared_ptr<CargoItemData>& offer) {
    tile.SetupTile(offer, [this] { OnItemPurchased(); });
  });
  // Has to follow Show, because the callback it sets off walks the tiles and gives each of them
  // one piece.
  _header->Buttons().UpdateQuantity(ShopButtons::OneItemQuantity);
}

void MerchantShopTab::UpdateItemsQuantity(int quantity) {
  for (const auto& tile : _shopItemTiles) tile->SetCurrentItemQuantity(quantity);
}

// The bought tile is back at one piece; the others follow it and the buttons, and all see the room now left.
void MerchantShopTab::OnItemPurchased() {
  RefreshCargoCapacity();
  _header->Buttons().UpdateQuantity(ShopButtons::OneItemQuantity);
}

void MerchantShopTab::RefreshCargoCapacity() { _header->RefreshCargoCapacity(Hold::Contents()); }

}  // namespace Brinehold
