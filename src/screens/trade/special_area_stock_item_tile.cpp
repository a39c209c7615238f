/*
 * Sells goods out of an area's stock, with the area's own amount as the limit instead of the room
 * in the hold. The base tile runs the purchase and calls the overrides here for the limit, the
 * shown amount and the price factor. The info button lists the merchants who want the same goods.
 */
#include "screens/trade/special_area_stock_item_tile.h"

#include <fmt/core.h>

#include "engine/text/markup.h"
#include "screens/trade/item_summary.h"
#include "shell/kit/kit.h"
#include "shell/popups/info_popup.h"
#include "state/data/common_game_assets.h"
#include "state/model/special_area_data.h"
#include "state/services/exploration_service.h"
#include "state/services/game_services_manager.h"
#include "state/services/map_saga_service.h"

namespace Brinehold {

void SpecialAreaStockItemTile::Build(Kit& ui) {
  PurchasableItemTile::Build(ui);
  Kit{Summary()}
      .Button(Sprite{"shapes/info"}, {}, Tone::Sea, ButtonSize::Small)
      .Name("InfoButton")
      .Anchor(Ui::Anchor::BottomRight, {0, -Theme::SmallGap})
      .OnClick(*this, &SpecialAreaStockItemTile::ShowMerchantRequests);
}

void SpecialAreaStockItemTile::SetupTile(SpecialAreaData& area, const CargoItemData& offer,
                                         Engine::Action onPurchase) {
  // Must be set before the base sets up the tile, because that shows the stock through
  // RefreshQuantityText and so reads the area.
  _currentSpecialAreaData = &area;
  // The tile gets its own copy, so choosing a quantity does not change the caller's offer.
  PurchasableItemTile::SetupTile(std::make_shared<CargoItemData>(offer), std::move(onPurchase));
  // Also writes the button's text, which the base setup leaves alone.
  SetCurrentItemQuantity(offer.Quantity());
}

void SpecialAreaStockItemTile::SetCurrentItemQuantity(int quantity) {
  PurchasableItemTile::SetCurrentItemQuantity(quantity);
  // Read back from the offer, because the base call may have limited the quantity.
  SetBuyButtonText(fmt::format(BuyButtonSourceText, CurrentCargoItem().Quantity()));
}

void SpecialAreaStockItemTile::UpdateCurrentItemQuantity(int quantity) {
  // With 12 in stock, 20 becomes 12 and 5 stays 5. A negative quantity passes through as it is,
  // and the base turns it into the full stock through GetMaxAvailableItemQuantity.
  PurchasableItemTile::UpdateCurrentItemQuantity(std::min(quantity, GetMaxAvailableItemQuantity()));
}

int SpecialAreaStockItemTile::GetMaxAvailableItemQuantity() const {
  const int32_t* stock =
      _currentSpecialAreaData->GeneratedResources().TryGet(CurrentCargoItem().GetItemPreset()->ItemId);
  // Goods without an entry in the area count as none in stock.
  return stock ? *stock : 0;
}

void SpecialAreaStockItemTile::RefreshQuantityText() { Summary().SetQuantity(GetMaxAvailableItemQuantity()); }

float SpecialAreaStockItemTile::GetItemSellPriceFactor() const {
  return CommonGameAssets::GetGameConstants().SpecialAreaResourceSellPriceFactor;
}

void SpecialAreaStockItemTile::TryBuyItem() {
  // Runs before the base purchase, which resets the quantity to 1 and may let the owner set up the
  // tile anew. It also means that the stock shown afterwards is already the reduced one.
  _currentSpecialAreaData->RemoveResource(CurrentCargoItem().GetItemPreset()->ItemId,
                                          CurrentCargoItem().Quantity());
  // Saved together with the hold, or a crash would leave the goods in both places.
  GameServicesManager::Instance().GetMapSagaService().SetIsDirty(true);
  PurchasableItemTile::TryBuyItem();
}

void SpecialAreaStockItemTile::ShowMerchantRequests() {
  const ItemPreset& item = *CurrentCargoItem().GetItemPreset();
  const auto requests =
      GameServicesManager::Instance().GetExplorationService().GetMerchantItemRequests(item.ItemId);
  if (requests.empty()) {
    InfoPopup::ShowNotice(Constants::MerchantsRequestsInfoPopupTitle,
                          Constants::NoMerchantRequestsPopupMessage);
    return;
  }
  std::string message = Constants::GetMerchantsRequestsInfoTitle(item.ItemName) + "\n";
  for (const auto& [place, amount] : requests) {
    // The place's name is escaped so that characters in it are not read as markup.
    message += Constants::GetMerchantItemRequestInfo(Engine::Text::Escape(place), amount) + "\n";
  }
  InfoPopup::Ask(*this, {.Title = Constants::MerchantsRequestsInfoPopupTitle,
                         .Message = std::move(message),
                         .MessageTextAlignment = Engine::Text::Alignment::Left});
}

}  // namespace Brinehold
