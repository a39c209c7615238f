/*
 * Shows an item's picture, name, rarity and held amount, and animates a trade on the picture. Show
 * writes what belongs to the item, while the two amounts are set apart from it, as they change
 * more often. PlayTrade only animates, and leaves the amounts as they are.
 */
#include "screens/trade/item_summary.h"

#include <fmt/core.h>

#include "engine/tween/tweens.h"
#include "engine/ui/tweens.h"
#include "shell/kit/kit.h"
#include "state/data/item_preset.h"

namespace Brinehold {
namespace {

namespace Tweens = Engine::Tweens;

constexpr float JumpScale = 0.2f;
constexpr float JumpSeconds = 0.35f;
constexpr float ChangeFontSize = 72;
constexpr float FloatHeight = 80;
constexpr float FloatSeconds = 0.8f;

}  // namespace

void ItemSummary::Build(Kit& ui) {
  ui.Row([&] {
      _itemIcon = ui.ItemPicture();
      ui.Column([&] {
          _itemNameText = ui.Label(Style::Heading);
          _rarityText = ui.Label(Style::Caption);
          _cargoAmountText = ui.Label(Style::Caption).Name("CargoAmountText");
        })
          .Grow()
          .Gap(Theme::SmallGap / 2);
    }).Gap(Theme::Gap);
}

void ItemSummary::Show(const ItemPreset& item) {
  _itemIcon->Show(item.ItemIcon, item.Rarity);
  _itemNameText->SetText(item.ItemName);
  _rarityText->SetText(Enums::GetPrettyEnumName(item.Rarity));
  _rarityText->SetColor(Theme::AsInk(item.GetRarityColor()));
}

void ItemSummary::SetQuantity(int quantity) { _itemIcon->SetAmount(fmt::format("x{0}", quantity)); }

void ItemSummary::SetHeldAmount(int pieces) {
  _cargoAmountText->SetText(fmt::format("In hold: {}", pieces));
  _cargoAmountText->SetActive(pieces > 0);
}

// The name label must stay a direct child of the column in Build, since the column is found as its
// parent.
Engine::Object& ItemSummary::Lines() const { return *_itemNameText->GetObject().Parent(); }

void ItemSummary::PlayTrade(int piecesGained) {
  // Ends a jump still under way, so that quick trades do not start from a half-scaled picture and
  // add up.
  _jump.Complete();
  _jump = Tweens::PunchScale(_itemIcon->GetObject(), Engine::Vec3{JumpScale}, JumpSeconds);

  const auto change = Kit{*_itemIcon}
                          .Label(Style::Hud, fmt::format("{:+}", piecesGained))
                          .Tint(piecesGained > 0 ? Theme::Lime : Theme::Gold)
                          .Anchor(Ui::Anchor::Center);
  change->SetFontSize(ChangeFontSize);
  Engine::Object& object = change.GetObject();
  Tweens::AnchoredMoveY(change.GetRect(), FloatHeight, FloatSeconds);
  // Lasts as long as the rise, and the label is destroyed at its end, so repeated trades leave
  // none behind.
  Tweens::Fade(object.Add<Ui::CanvasGroup>(), 0, FloatSeconds)
      .SetEase(Engine::Ease::InQuad)
      .OnComplete(object, [&object] { Engine::Destroy(object); });
}

}  // namespace Brinehold
