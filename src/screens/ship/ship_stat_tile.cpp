/*
 * Shows a stat's level, values and next cost, and sells the next level. SetupTile must come first,
 * as the other methods read through _currentStat. A tap on the button runs UpgradeStat, which
 * checks, pays, upgrades and then redraws the tile from the stat.
 */
#include "screens/ship/ship_stat_tile.h"

#include <fmt/core.h>

#include "screens/celebration.h"
#include "screens/done_mark.h"
#include "screens/services.h"
#include "screens/ship/stat_texts.h"
#include "screens/ship/upgrade_cost_view.h"
#include "shell/kit/kit.h"
#include "state/data/common_game_assets.h"
#include "state/util/constants.h"

namespace Brinehold {
namespace {

constexpr float IconSize = 230;
constexpr float CostScale = 1.4f;
constexpr float ButtonWidth = 480;

// Names the goods that the cost shows only as pictures: "In hold: Timber 1/2, Rope 4/1".
std::string DescribeGoods(const ShipService::Resources& cost) {
  std::string text;
  for (const auto& [itemId, amount] : cost) {
    // The empty text marks the first item, which gets the heading; later ones get a comma. No cost
    // gives an empty text.
    text += fmt::format("{} {} {}/{}", text.empty() ? "In hold:" : ",",
                        CommonGameAssets::GetItemPreset(itemId)->ItemName,
                        Ships().GetCargoItemQuantity(itemId), amount);
  }
  return text;
}

}  // namespace

void ShipStatTile::Build(Kit& ui) {
  const auto summary = [&] {
    ui.Stack([&] {
      _icon = ui.ItemPicture(IconSize);
      _celebration = ui.View<Celebration>();
    });
    ui.Column([&] {
        _levelText = ui.Label(Style::Display).Name("LevelText");
        _descriptionText = ui.Label(Style::Body);
      })
        .Align(Ui::Align::Center)
        .Grow();
  };
  ui.Column([&] {
      ui.Card(summary);
      _costs =
          ui.View<UpgradeCostView>().AlignSelf(Ui::Align::Center).Scale(CostScale).Margin(Theme::SmallGap);
      _goodsText = ui.Label(Style::Hint);
      _upgradeButton = ui.Button(Sprite{"shapes/up"}, "Upgrade", Tone::Go)
                           .Width(ButtonWidth)
                           .AlignSelf(Ui::Align::Center)
                           .OnClick(*this, &ShipStatTile::UpgradeStat);
      _maxLevelUI = ui.View<DoneMark>(Constants::MaxText).Name("MaxLevelUI").Hidden();
    }).Gap(Theme::Gap);
}

void ShipStatTile::SetupTile(ShipStat& stat) {
  _currentStat = stat;
  RefreshTile();
}

void ShipStatTile::RefreshTile() {
  ShipStat& stat = *_currentStat;
  _icon->Show(CommonGameAssets::GetShipStatIcon(stat.GetStatType()), stat.CurrentRarity());
  _levelText->SetText(LevelTextOf(stat));
  _descriptionText->SetText(ValuesTextOf(stat));
  _costs->Show(stat);
  _goodsText->SetText(DescribeGoods(stat.GetResourcesCost()));
  _goodsText->SetActive(!stat.HasReachedMaxLevel());
  _upgradeButton->SetActive(!stat.HasReachedMaxLevel());
  // This is the state at the last refresh. The tile does not listen for changes of gold or cargo,
  // so UpgradeStat checks again.
  _upgradeButton->SetInteractable(CanUpgradeStat());
  _maxLevelUI->SetActive(stat.HasReachedMaxLevel());
}

// The level is tested first, so no cost is asked of a stat that has no next level.
bool ShipStatTile::CanUpgradeStat() const {
  return !_currentStat->HasReachedMaxLevel() && HasGold(_currentStat->CalculateGoldUpgradeCost()) &&
         Ships().HasEnoughResources(_currentStat->GetResourcesCost());
}

void ShipStatTile::UpgradeStat() {
  // A second tap soon after a payment buys nothing, so a quick double tap does not pay for two
  // levels.
  if (CanUpgradeStat() && !_doubleTap.IsTooSoon()) {
    _doubleTap.NotePayment();
    // Gold and goods are both paid before Upgrade, because their amounts are asked of the stat
    // itself and must be those of the level being bought.
    Players().SpendCurrency(CurrencyType::Gold, _currentStat->CalculateGoldUpgradeCost());
    Ships().RemoveCargoItems(_currentStat->GetResourcesCost());
    _currentStat->Upgrade();
    _celebration->Play();
  }
  // Also runs when nothing was bought, so that the button catches up with the gold and goods the
  // player has now.
  RefreshTile();
}

}  // namespace Brinehold
