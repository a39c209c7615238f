/*
 * Runs a sale from the hold: a tile sets an item and a quantity, the sell button asks for
 * confirmation, and the confirmed sale pays gold, removes the goods and calls OnSold. BuildCard
 * comes first, then SetItem, then SetQuantity, since the price needs the item. The price and the
 * held amount are read from the hold each time and not stored.
 */
#include "screens/trade/base_shop_sellable_item_tile.h"

#include "screens/cargo/hold.h"
#include "screens/trade/item_summary.h"
#include "shell/kit/kit.h"
#include "shell/popups/info_popup.h"
#include "state/services/game_services_manager.h"
#include "state/services/general_services_manager.h"
#include "state/services/player_service.h"
#include "state/services/ship_service.h"
#include "state/services/sounds_manager.h"
#include "state/util/numeric_extensions.h"

namespace Brinehold {

void BaseShopSellableItemTile::BuildCard(Kit& ui, const Engine::Action& extras) {
  ui.Card([&] {
    _summary = ui.View<ItemSummary>().Grow();
    _sellItemButton = ui.PriceButton(Sprite{"currency/gold"}, Tone::Sea)
                          .Name("SellItemButton")
                          .MinWidth(ItemSummary::PriceWidth)
                          .OnClick(*this, &BaseShopSellableItemTile::AskToSell);
    if (extras) extras();
  });
}

void BaseShopSellableItemTile::SetItem(const ItemPreset& item) {
  _itemPreset = &item;
  _summary->Show(item);
}

void BaseShopSellableItemTile::SetQuantity(int quantity) {
  _quantity = quantity;
  // With 5 held, a quantity of 5 shows the button and 10 hides it.
  _sellItemButton->SetActive(CheckCanSell());
  _sellItemButton->SetText("+" + NumericExtensions::ConvertToThousandsFormat(TotalValue()));
}

int BaseShopSellableItemTile::HeldAmount() const {
  return Hold::Contents().GetCargoItemQuantity(_itemPreset->ItemId);
}

uint32_t BaseShopSellableItemTile::TotalValue() const {
  return Hold::Contents().CalculateItemsValue(_itemPreset->ItemId, _quantity);
}

void BaseShopSellableItemTile::AskToSell() {
  InfoPopup::Ask(*this, {.Title = Constants::SellItemPopupTitle,
                         .Message = Constants::GetSellItemPopupMessage(*_itemPreset, _quantity),
                         .ConfirmButtonText = Constants::SellItemButtonText,
                         .OnConfirmed = [this] { OnSellConfirmed(); }});
}

void BaseShopSellableItemTile::OnSellConfirmed() {
  // Checked again because the hold or the quantity may have changed while the question was open.
  if (!CheckCanSell()) return;
  // The value is asked of the hold while the goods are still in it.
  GameServicesManager::Instance().GetPlayerService().AddCurrency(CurrencyType::Gold, TotalValue());
  Hold::Service().RemoveCargoItems(_itemPreset->ItemId, _quantity);
  GeneralServicesManager::Sounds().PlayGetCoinSfx();
  // Negative, as the pieces leave the hold.
  _summary->PlayTrade(-_quantity);
  OnSold();
}

}  // namespace Brinehold
