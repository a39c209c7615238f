/*
 * Joins the ship carousel and the stat list in one window.
 */
#include "screens/ship/ship_popup.h"

#include "screens/services.h"
#include "screens/ship/ship_selection_view.h"
#include "screens/ship/ship_stats_view.h"
#include "shell/kit/kit.h"
#include "state/data/common_game_assets.h"

namespace Brinehold {

void ShipPopup::Build(Kit& ui) {
  BuildWindow(ui, "Shipyard", [&] {
    _shipSelectionView = ui.View<ShipSelectionView>();
    _shipStatsView = ui.View<ShipStatsView>();
  });
}

void ShipPopup::Show() {
  // The carousel's Setup raises no OnShipSelected, so the stats must be given their first ship
  // here.
  _shipStatsView->Setup(Ships().GetCurrentSelectedShipId());
  _shipSelectionView->Setup(CommonGameAssets::GetAllShips());
}

}  // namespace Brinehold
