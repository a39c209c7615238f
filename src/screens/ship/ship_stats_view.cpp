/*
 * Lists a button for each enabled stat and keeps them on the ship in the carousel. Setup builds
 * the buttons, and the two static events of ShipSelectionView then update them in place.
 */
#include "screens/ship/ship_stats_view.h"

#include "screens/ship/ship_selection_view.h"
#include "shell/kit/kit.h"
#include "state/model/stats_factory.h"

namespace Brinehold {

void ShipStatsView::Build(Kit& ui) {
  _buttonList = ui.List({});
  ShipSelectionView::OnShipSelected.Subscribe(*this, &ShipStatsView::OnOnShipSelected);
  ShipSelectionView::OnShipBought.Subscribe(*this, &ShipStatsView::RefreshStats);
}

void ShipStatsView::Setup(const std::string& selectedShipId) {
  _currentSelectedShipId = selectedShipId;
  // Setup may run again, and would otherwise add a second set of buttons.
  _buttonList.Clear();
  for (const ShipStatType type : Enums::GetEnumValues<ShipStatType>()) {
    if (!StatsFactory::IsStatDisabled(type)) _buttonList.Add().SetupButton(selectedShipId, type);
  }
}

void ShipStatsView::OnOnShipSelected(const std::string& shipId) {
  _currentSelectedShipId = shipId;
  for (const auto& button : _buttonList) button->RefreshStats(shipId);
}

void ShipStatsView::RefreshStats(const std::string& shipId) {
  // A purchase changes nothing on the buttons of another ship.
  if (shipId != _currentSelectedShipId) return;
  for (const auto& button : _buttonList) button->RefreshUI();
}

}  // namespace Brinehold
