/*
 * Wraps a framed picture that can be filled, popped in or destroyed; Build comes first, as it
 * creates the picture.
 */
#include "shell/rewards/reward_tile.h"

#include "engine/tween/tweens.h"
#include "shell/kit/kit.h"
#include "state/model/reward.h"

namespace Brinehold {
namespace {

constexpr float PopSeconds = 0.25f;

}  // namespace

void RewardTile::Build(Kit& ui) {
  ui.Self().Size(Theme::PictureSize);
  Ui::Rect& frame = ui.ItemPicture().Store(_picture).Fill().GetRect();
  // Without a width and height of its own the picture follows the tile through Fill, whatever size
  // that gets.
  frame.SetWidth(std::nullopt);
  frame.SetHeight(std::nullopt);
}

void RewardTile::SetupTile(const Reward& reward) {
  _picture->Show(reward.GetIcon(), reward.GetRewardRarity());
  _picture->SetAmount(reward.GetAmountDescription());
}

void RewardTile::ShowTile(const Reward& reward) {
  // Undoes the zero scale with which ShowAnimation begins, in case its pop was cut short.
  GetObject().SetLocalScale(1);
  SetActive(true);
  SetupTile(reward);
}

void RewardTile::SetAmountSize(float fontSize) { _picture->Amount().SetFontSize(fontSize); }

void RewardTile::ShowAnimation() {
  GetObject().SetLocalScale(0);
  SetActive(true);
  Engine::Tweens::Scale(GetObject(), 1, PopSeconds).SetEase(Engine::Ease::OutBack);
}

void RewardTile::HideTile() {
  SetActive(false);
  Engine::Destroy(GetObject());
}

}  // namespace Brinehold
