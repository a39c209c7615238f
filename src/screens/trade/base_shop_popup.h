#pragma once

#include <concepts>

#include "screens/cargo/hold.h"
#include "screens/trade/shop_buttons.h"
#include "screens/trade/shop_header.h"
#include "screens/trade/shop_item_tile.h"
#include "shell/kit/kit.h"
#include "shell/kit/tile_list.h"
#include "shell/popups/popup.h"

namespace Brinehold {

// A window with a list of goods under the hold's capacity and the quantity buttons.
template <std::derived_from<IShopItemTile> TTile>
class BaseShopPopup : public Popup {
 protected:
  using Popup::Popup;

  // Into the window that is being built.
  void BuildShop(Kit& ui) {
    _header = ui.View<ShopHeader>();
    const auto list = ui.List({});
    _list = list;
    _shopItemTiles = list;
    _header->Buttons().Register([this](int quantity) { UpdateItemsQuantity(quantity); });
  }

  void ShowPopup() {
    RefreshCargoCapacity();
    InitShopContent(Hold::Contents());
    Buttons().UpdateQuantity(ShopButtons::OneItemQuantity);
  }

  virtual void InitShopContent(const Cargo& cargo) = 0;

  void RefreshCargoCapacity() { _header->RefreshCargoCapacity(Hold::Contents()); }
  // What the list says while it has no tiles.
  void SetEmptyMessage(std::string_view markup) { _list->EmptyMessage().SetText(markup); }
  ShopButtons& Buttons() const { return _header->Buttons(); }
  TileList<TTile>& Tiles() { return _shopItemTiles; }

 private:
  void UpdateItemsQuantity(int quantity) {
    for (const Ref<TTile>& tile : _shopItemTiles) tile->SetCurrentItemQuantity(quantity);
  }

  Ref<ShopHeader> _header;
  Ref<ScrollList> _list;
  TileList<TTile> _shopItemTiles;
};

}  // namespace Brinehold
