#include "shell/kit/framed_picture.h"

#include "shell/kit/kit.h"
#include "state/data/common_game_assets.h"

namespace Brinehold {
namespace {

constexpr Engine::Vec2 AmountOffset{-16, 8};

}  // namespace

void FramedPicture::Build(Kit& ui) {
  _frame = ui.Image(CommonGameAssets::GetRarityFrame(Rarity::Common)).Fill();
  _picture = ui.Image().Anchors(Engine::Vec2{_inset}, Engine::Vec2{1 - _inset});
  _amount = ui.Label(Style::Hud).Anchor(Ui::Anchor::BottomRight, AmountOffset);
}

void FramedPicture::Show(const Sprite& picture, Rarity rarity) {
  _picture->SetSprite(picture);
  _frame->SetSprite(CommonGameAssets::GetRarityFrame(rarity));
}

void FramedPicture::SetAmount(std::string_view text) { _amount->SetText(text); }

}  // namespace Brinehold
