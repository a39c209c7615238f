/*
 * Shows one icon with its amount; Setup can be called again to replace both, and leaves it to
 * ShowCost to mark an amount the player can't pay.
 */
#include "screens/ship/resource_ui.h"

#include "screens/cost_text.h"
#include "shell/kit/kit.h"

namespace Brinehold {
namespace {

constexpr float IconSize = 56;

}  // namespace

void ResourceUI::Build(Kit& ui) {
  ui.Row([&] {
      _icon = ui.Icon({}, IconSize);
      _amountText = ui.Label(Style::HudSmall).Name("AmountText");
    }).Gap(Theme::SmallGap / 2);
}

void ResourceUI::Setup(const Sprite& icon, int amount, bool hasEnoughAmount) {
  _icon->SetSprite(icon);
  ShowCost(*_amountText, amount, hasEnoughAmount);
}

}  // namespace Brinehold
