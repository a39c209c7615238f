/*
 * Shows one stat of the ship in the carousel and opens its upgrade popup. SetupButton fixes the
 * kind of stat, and RefreshStats moves the button to the same stat of another ship. The button
 * follows that stat's OnStatUpgraded, so an upgrade made in the popup shows here too.
 */
#include "screens/ship/ship_stat_button.h"

#include "screens/services.h"
#include "screens/ship/ship_stats_popup.h"
#include "screens/ship/stat_texts.h"
#include "screens/ship/upgrade_cost_view.h"
#include "shell/popups/popup_manager.h"
#include "state/data/common_game_assets.h"

namespace Brinehold {
namespace {

constexpr float IconSize = 150;
constexpr float ValuesFontSize = 36;
constexpr float LineGap = 4;

}  // namespace

void ShipStatButton::Build(Kit& ui) {
  ui.Card([&] {
    ui.Column([&] {
      _icon = ui.ItemPicture(IconSize);
      _currentLevel = ui.Label(Style::Caption).Name("CurrentLevel").AlignSelf(Ui::Align::Center);
    });
    ui.Column([&] {
        _statTitle = ui.Label(Style::Heading);
        _statDescription = ui.Label(Style::Body).Name("StatDescription");
        _costs = ui.View<UpgradeCostView>().AlignSelf(Ui::Align::Start).Margin({.Top = LineGap});
      })
        .Gap(LineGap)
        .Grow();
    _upgradeButton = ui.IconButton(Sprite{"shapes/up"}, Tone::Go)
                         .Name("UpgradeButton")
                         .OnClick(*this, &ShipStatButton::OpenUpgradesPopup);
  });
  _statDescription->SetFontSize(ValuesFontSize);
}

void ShipStatButton::SetupButton(const std::string& currentShipId, ShipStatType shipStatType) {
  _shipStatType = shipStatType;
  GetObject().SetName(Enums::GetEnumName(shipStatType) + "Stat");
  // Needs _shipStatType from above, and finds the _shipStat that the title below is read from.
  RefreshStats(currentShipId);
  // Set just once, as a change of ship keeps the kind of stat.
  _statTitle->SetText(_shipStat->GetStatTitle());
}

void ShipStatButton::RefreshStats(const std::string& currentShipId) {
  _currentShipId = currentShipId;
  // Leaves the stat of the previous ship first. Otherwise its upgrades would still refresh this
  // button, and a return to that ship would subscribe twice. The first call has no stat to leave.
  if (_shipStat) _shipStat->OnStatUpgraded.Unsubscribe(*this);
  _shipStat = Ships().GetShipStat(currentShipId, _shipStatType);
  _shipStat->OnStatUpgraded.Subscribe(*this, &ShipStatButton::RefreshUI);
  RefreshUI();
}

void ShipStatButton::RefreshUI() {
  _icon->Show(CommonGameAssets::GetShipStatIcon(_shipStatType), _shipStat->CurrentRarity());
  _currentLevel->SetText(LevelTextOf(*_shipStat));
  _statDescription->SetText(ValuesTextOf(*_shipStat));
  _costs->Show(*_shipStat);

  const bool isAtMaxLevel = _shipStat->HasReachedMaxLevel();
  // At the top level the button of an owned ship stays, with a star for the arrow, and still opens
  // the popup.
  _upgradeButton->SetActive(Ships().IsShipPurchased(_currentShipId));
  _upgradeButton->SetIcon(Sprite{isAtMaxLevel ? "currency/star" : "shapes/up"});
  _upgradeButton->SetTone(isAtMaxLevel ? Tone::Sea : Tone::Go);
}

void ShipStatButton::OpenUpgradesPopup() {
  // The lambda holds its own reference to the stat, so it does not depend on _shipStat staying the
  // same until the popup is shown.
  PopupManager::Show<ShipStatsPopup>(*this, [stat = _shipStat](ShipStatsPopup& popup) { popup.Show(*stat); });
}

}  // namespace Brinehold
