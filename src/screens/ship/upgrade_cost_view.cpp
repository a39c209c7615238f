/*
 * Shows the price of a stat's next level as a row of gold and goods. Show sets the stat, and
 * Refresh rebuilds the row whenever the player's gold or cargo changes, so the marks for what is
 * lacking stay current.
 */
#include "screens/ship/upgrade_cost_view.h"

#include "screens/services.h"
#include "shell/kit/kit.h"
#include "state/data/common_game_assets.h"

namespace Brinehold {
namespace {

constexpr Ui::Insets PillPadding{.Left = 8, .Top = 6, .Right = 22, .Bottom = 6};
constexpr float CostGap = 16;

}  // namespace

void UpgradeCostView::Build(Kit& ui) {
  _costUIs = ui.Row().Gap(CostGap).Padding(PillPadding).Background(Theme::Chip, Ui::FullyRound);
  Players()
      .GetCurrency(CurrencyType::Gold)
      ->OnCurrencyAmountChanged.Subscribe(*this, &UpgradeCostView::Refresh);
  CargoSlot::OnCargoChanged.Subscribe(*this, &UpgradeCostView::Refresh);
}

void UpgradeCostView::Show(ShipStat& stat) {
  _stat = stat;
  Refresh();
}

void UpgradeCostView::Refresh() {
  // The events are subscribed to in Build and may come before the first Show.
  if (!_stat) return;
  _costUIs.Clear();
  SetActive(!_stat->HasReachedMaxLevel());
  // The top level has no next price, so the row stays empty and hidden.
  if (_stat->HasReachedMaxLevel()) return;

  const int gold = _stat->CalculateGoldUpgradeCost();
  _costUIs.Add().Setup(CommonGameAssets::GetCurrencyIcon(CurrencyType::Gold), gold, HasGold(gold));
  for (const auto& [itemId, amount] : _stat->GetResourcesCost()) {
    _costUIs.Add().Setup(CommonGameAssets::GetItemPreset(itemId)->ItemIcon, amount,
                         Ships().HasEnoughResource(itemId, amount));
  }
}

}  // namespace Brinehold
