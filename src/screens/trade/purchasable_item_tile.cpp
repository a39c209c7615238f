/*
 * Sells one offer of goods for gold. The chosen quantity lives in the offer itself, and the price,
 * the shown quantity and the refusal text are derived from it after each change. The pay button
 * asks ValidatePurchase about room, and TryBuyItem then moves the goods into the hold, resets the
 * quantity and tells the owner. Derived tiles change the limits and texts through the virtual
 * methods, which the shared steps here call.
 */
#include "screens/trade/purchasable_item_tile.h"

#include <fmt/core.h>

#include "screens/cargo/hold.h"
#include "screens/trade/currency_button.h"
#include "screens/trade/item_summary.h"
#include "shell/kit/kit.h"
#include "state/model/cargo.h"
#include "state/services/general_services_manager.h"
#include "state/services/ship_service.h"
#include "state/services/sounds_manager.h"
#include "state/util/constants.h"

namespace Brinehold {

void PurchasableItemTile::Build(Kit& ui) {
  ui.Card([&] {
    _summary = ui.View<ItemSummary>().Grow();
    _itemCurrencyButton =
        ui.View<CurrencyButton>(CurrencyType::Gold).Name("BuyButton").MinWidth(ItemSummary::PriceWidth);
  });
  _itemCurrencyButton->RegisterValidationCallback([this] { return ValidatePurchase(); });
  _itemCurrencyButton->OnClickAction.Subscribe(*this, &PurchasableItemTile::TryBuyItem);
}

void PurchasableItemTile::SetupTile(std::shared_ptr<CargoItemData> offer, Engine::Action onPurchase) {
  _currentCargoItem = std::move(offer);
  _onPurchase = std::move(onPurchase);
  // The offer must have been stored by now, since this and each step below read it.
  _summary->Show(*_currentCargoItem->GetItemPreset());
  _itemCurrencyButton->Init(_currentCargoItem->GetTotalItemCost());
  RefreshQuantityText();
  RefreshRoom();
  RefreshHeldAmount();
}

void PurchasableItemTile::SetBuyButtonText(std::string_view markup) {
  _itemCurrencyButton->SetButtonText(markup);
}

void PurchasableItemTile::SetCurrentItemQuantity(int quantity) {
  // Comes first: the text, the cost and the room check all read the quantity that this stores,
  // which may differ from the one passed in.
  UpdateCurrentItemQuantity(quantity);
  RefreshQuantityText();
  _itemCurrencyButton->SetNewCurrencyCost(_currentCargoItem->GetTotalItemCost());
  RefreshRoom();
}

// Says before a tap that the chosen quantity would not fit, as the tap would.
void PurchasableItemTile::RefreshRoom() {
  const Cargo& hold = Hold::Contents();
  const int room = hold.GetRemainingSpace();
  // With 7 places free and a quantity that does not fit, the button says "Room for 7"; with none
  // free it says that the hold is full. An empty string goes in when the quantity fits.
  _itemCurrencyButton->SetRefusal(hold.HasEnoughSpace(_currentCargoItem->Quantity()) ? std::string{}
                                  : room > 0 ? fmt::format(RoomForText, room)
                                             : std::string{Constants::CargoFullPopupTitle});
}

void PurchasableItemTile::UpdateCurrentItemQuantity(int quantity) {
  // With room for 12, -1 becomes 12, while 0 becomes 1. With no room, -1 also becomes 1, so the
  // tile keeps a price to show and the room check decides about the purchase.
  _currentCargoItem->SetQuantity(std::max(quantity < 0 ? GetMaxAvailableItemQuantity() : quantity, 1));
}

int PurchasableItemTile::GetMaxAvailableItemQuantity() const { return Hold::Contents().GetRemainingSpace(); }

void PurchasableItemTile::RefreshQuantityText() { _summary->SetQuantity(_currentCargoItem->Quantity()); }

void PurchasableItemTile::RefreshHeldAmount() {
  _summary->SetHeldAmount(Hold::Contents().GetCargoItemQuantity(_currentCargoItem->GetItemPreset()->ItemId));
}

bool PurchasableItemTile::ValidatePurchase() const {
  // Asks the hold again at the purchase instead of relying on the refusal text, which is renewed
  // only when the tile is set up or its quantity changes.
  if (Hold::Contents().HasEnoughSpace(_currentCargoItem->Quantity())) return true;
  Hold::ShowCargoFullNotice();
  return false;
}

void PurchasableItemTile::TryBuyItem() {
  // The hold and the trade effect both need the bought quantity, so the reset to 1 comes after
  // them.
  Hold::Service().AddCargoItem(*_currentCargoItem, GetItemSellPriceFactor());
  GeneralServicesManager::Sounds().PlayGetItemSfx();
  _summary->PlayTrade(_currentCargoItem->Quantity());
  RefreshHeldAmount();
  SetCurrentItemQuantity(1);
  // A copy, because the owner may answer by setting this tile up anew.
  if (const Engine::Action onPurchase = _onPurchase) onPurchase();
}

}  // namespace Brinehold
