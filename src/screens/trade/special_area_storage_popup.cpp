/*
 * Shows an area's produce as tiles for sale, with a countdown to the next restock. ShowStorage
 * chooses the area, and InitShopContent fills the tiles from it. A purchase changes the area's
 * stock, so the same filling runs again afterwards.
 */
#include "screens/trade/special_area_storage_popup.h"

#include "screens/empty_notice.h"
#include "screens/trade/countdown.h"
#include "state/model/special_area_data.h"
#include "state/services/general_services_manager.h"
#include "state/services/map_saga_service.h"
#include "state/services/time_watcher.h"

namespace Brinehold {

void SpecialAreaStoragePopup::Build(Kit& ui) {
  BuildWindow(ui, {}, [&] {
    BuildShop(ui);
    _restockTimer = ui.View<Countdown>("Restock in");
  });
  SetEmptyMessage(EmptyNotice("islands/village", "Out of stock.\nMore is on its way."));
}

void SpecialAreaStoragePopup::ShowStorage(SpecialAreaData& data) {
  // InitShopContent reads the area through this pointer, so it is set before the popup is shown.
  _currentSpecialAreaData = &data;
  SetTitle(data.GetRegionSpecialAreaName());
  ShowPopup();
}

void SpecialAreaStoragePopup::InitShopContent(const Cargo&) {
  const std::vector<CargoItemData> offers = _currentSpecialAreaData->GetGeneratedResources();
  // With nothing in stock there is no quantity to choose, so the buttons are hidden.
  Buttons().SetButtonsState(!offers.empty());
  Tiles().Show(offers, [this](SpecialAreaStockItemTile& tile, const CargoItemData& offer) {
    tile.SetupTile(*_currentSpecialAreaData, offer, [this] { OnItemPurchased(); });
  });
  _restockTimer->Run([] {
    return GeneralServicesManager::GetTimeWatcher().GetTimerEventDescription(
        MapSagaService::RegionResourcesGenerationTimerEventName);
  });
}

// Every tile now offers all that is left of its goods.
void SpecialAreaStoragePopup::OnItemPurchased() {
  RefreshCargoCapacity();
  // The offers are read again because the purchase has taken goods out of the area.
  InitShopContent(Hold::Contents());
  Buttons().UpdateQuantity(ShopButtons::MaxItemsQuantity);
}

}  // namespace Brinehold
