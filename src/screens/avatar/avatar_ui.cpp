/*
 * Draws one portrait tile and turns a tap on it into a selection. Build makes the parts, and Setup
 * must follow to give them an id and a picture. Each change between selected and unselected goes
 * through SetSelected, so that frame, check mark and button agree.
 */
#include "screens/avatar/avatar_ui.h"

#include "engine/tween/tweens.h"
#include "shell/kit/kit.h"
#include "shell/kit/tap_feedback.h"

namespace Brinehold {
namespace {

using namespace Engine;

constexpr float PortraitSize = 188;
constexpr float FrameWidth = 8;
constexpr float FrameRadius = 42;
constexpr float PressedScale = 0.88f;
constexpr float SpringSeconds = 0.3f;

}  // namespace

void AvatarUI::Build(Kit& ui) {
  _frame = ui.Shape(Colors::Black, FrameRadius);
  _avatarIcon = ui.Portrait(PortraitSize).Margin(FrameWidth);
  _checkmark = ui.Icon(Sprite{"shapes/check"}).Tint(Colors::Green).Anchor(Ui::Anchor::BottomRight);
  _selectButton = ui.Self().AlignSelf(Ui::Align::Center).With<Ui::Button>();
  _selectButton->Clicked.Subscribe(*this, &AvatarUI::SelectAvatar);
}

void AvatarUI::Setup(std::string avatarId, const Sprite& sprite) {
  _avatarId = std::move(avatarId);
  GetObject().SetName(_avatarId);
  _avatarIcon->Show(sprite, Rarity::Rare);
  Unselect();
}

void AvatarUI::SelectAvatar() {
  PlayTapFeedback();
  // The scale drops to 0.88 at once and springs back to 1, passing it slightly on the way.
  GetObject().SetLocalScale(PressedScale);
  Tweens::Scale(GetObject(), 1, SpringSeconds).SetEase(Ease::OutBack);
  // The tile marks itself before the event goes out, so a listener has only the other tiles to
  // clear.
  SelectWithoutNotify();
  OnAvatarSelected.Raise(_avatarId);
}

void AvatarUI::SetSelected(bool isSelected) {
  _frame->SetColor(isSelected ? Colors::Green : Colors::Black);
  _checkmark->SetActive(isSelected);
  // A selected tile takes no taps until Unselect, so the same choice is not reported twice in a
  // row.
  _selectButton->SetInteractable(!isSelected);
}

}  // namespace Brinehold
