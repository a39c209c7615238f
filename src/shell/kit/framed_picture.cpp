/*
 * Lays a picture over a rarity frame and an amount over both. Build starts with the common frame
 * and no picture; Show then swaps both sprites, while the amount is set on its own.
 */
#include "shell/kit/framed_picture.h"

#include "shell/kit/kit.h"
#include "state/data/common_game_assets.h"

namespace Brinehold {
namespace {

constexpr float AmountMargin = 16;
constexpr float AmountRise = 8;

// One line in the corner, which shrinks rather than leave the tile.
Engine::Text::TextStyle AmountStyle() {
  // A copy, so the changes below do not reach the shared Hud style.
  Engine::Text::TextStyle style = Theme::TextStyleOf(Style::Hud);
  style.Align = Engine::Text::Alignment::Right;
  style.MinSize = Theme::SmallestText;
  style.MaxLines = 1;
  return style;
}

}  // namespace

void FramedPicture::Build(Kit& ui) {
  _frame = ui.Image(CommonGameAssets::GetRarityFrame(Rarity::Common)).Fill();
  // Anchors are shares of the tile: an inset of 0.1 puts the corners at 0.1 and 0.9, which leaves
  // the picture 0.8 of the side at any tile size.
  _picture = ui.Image().Anchors(Engine::Vec2{_inset}, Engine::Vec2{1 - _inset});
  _amount = ui.Label(Style::Hud)
                .Anchors(Ui::Anchor::BottomLeft, Ui::Anchor::BottomRight)
                .Pivot(Ui::Anchor::BottomRight)
                .Margin({.Left = AmountMargin, .Right = AmountMargin})
                .Offset(0, AmountRise);
  _amount->SetStyle(AmountStyle());
}

// The amount is left alone, so a tile used again keeps its old text until SetAmount is called.
void FramedPicture::Show(const Sprite& picture, Rarity rarity) {
  _picture->SetSprite(picture);
  _frame->SetSprite(CommonGameAssets::GetRarityFrame(rarity));
}

void FramedPicture::SetAmount(std::string_view text) { _amount->SetText(text); }

}  // namespace Brinehold
