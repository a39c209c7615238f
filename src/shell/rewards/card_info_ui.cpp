/*
 * Drives a caption that waits at x 125 with zero alpha, slides and fades in when it gets a reward,
 * and can leave the same way. Build must run first, since the other methods use the references it
 * stores.
 */
#include "shell/rewards/card_info_ui.h"

#include "engine/ui/tweens.h"
#include "shell/kit/kit.h"
#include "state/model/reward.h"

namespace Brinehold {
namespace {

namespace Tweens = Engine::Tweens;

constexpr float HideXPosition = 125;
constexpr float ShowSeconds = 1;
constexpr float HideSeconds = 0.25f;
constexpr float NameFontSize = 58;

}  // namespace

void CardInfoUI::Build(Kit& ui) {
  _canvasGroup = ui.Self().With<Ui::CanvasGroup>().Store(_rectTransform);
  ui.CardColumn([&] {
    _nameText = ui.Label(Style::Heading).Name("NameText");
    _rarityText = ui.Label(Style::Heading).Name("RarityText");
    ui.Divider();
    _descText = ui.Label(Style::Body).Name("DescText");
  });
  _nameText->SetFontSize(NameFontSize);
}

Engine::Sequence CardInfoUI::Show(const Reward& reward) {
  _nameText->SetText(reward.GetName());
  _rarityText->SetText(Enums::GetPrettyEnumName(reward.GetRewardRarity()));
  _rarityText->SetColor(Theme::AsInk(reward.GetRarityColor()));
  _descText->SetText(reward.GetDescription());
  // Hide supplies the tween's starting point, x 125 and alpha 0, and also deactivates the object,
  // so SetActive(true) has to follow it.
  Hide();
  SetActive(true);
  return Engine::Sequence{*this}
      .Append(Tweens::AnchoredMoveX(*_rectTransform, 0, ShowSeconds).SetEase(Engine::Ease::OutElastic))
      .Join(Tweens::Fade(*_canvasGroup, 1, ShowSeconds));
}

void CardInfoUI::Hide() {
  _canvasGroup->SetAlpha(0);
  _rectTransform->SetAnchoredPosition({HideXPosition, 0});
  SetActive(false);
}

void CardInfoUI::HideAnimation() {
  // Hide runs at the end, so the object is deactivated after its quarter second of fading rather
  // than before.
  Engine::Sequence{*this}
      .Append(Tweens::AnchoredMoveX(*_rectTransform, HideXPosition, HideSeconds))
      .Join(Tweens::Fade(*_canvasGroup, 0, HideSeconds))
      .OnComplete(*this, &CardInfoUI::Hide);
}

}  // namespace Brinehold
