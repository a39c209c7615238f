/*
 * Asks the player for a text in a window with a field, a dice button, and buttons to cancel or
 * confirm. Show stores the callbacks and fills the field; Confirm and Cancel both end in Hide,
 * which reports the close and starts the base view's hiding animation. An empty text keeps the
 * window open and flashes a ring over the field instead.
 */
#include "shell/widgets/edit_text_view.h"

#include "engine/tween/tweens.h"
#include "shell/kit/kit.h"
#include "state/util/constants.h"

namespace Brinehold {
namespace {

constexpr Ui::ShapeStyle ErrorRing{
    .Top = Theme::Coral.WithAlpha(0.2f), .Radius = 28, .Border = 8, .BorderColor = Theme::Coral};

}  // namespace

void EditTextView::Build(Kit& ui) {
  WindowFrame& window = BuildWindow(ui, _title, [&] {
    ui.Row([&] {
        ui.Stack([&] {
            _inputField = ui.TextField().Name("InputField");
            _errorMessage = ui.Shape(ErrorRing).Name("ErrorMessage").Fill().Untouchable().Hidden();
          }).Grow();
        _randomizeButton = ui.IconButton(Sprite{"icons/dice"}, Tone::Sea)
                               .Name("RandomizeButton")
                               .OnClick(*this, &EditTextView::Randomize);
      })
        .Gap(Theme::Gap)
        .Padding(0, Theme::Gap);
    ui.Row([&] {
        _cancelButton =
            ui.Button(Constants::CancelButtonText, Tone::Wood).Grow().OnClick(*this, &EditTextView::Cancel);
        _confirmButton = ui.Button("Confirm").Grow().OnClick(*this, &EditTextView::Confirm);
      }).Gap(Theme::Gap);
  });
  // Cancel and Confirm are the ways out that this window offers.
  window.CloseButton().SetActive(false);
  // High on the screen, where the keyboard leaves it free.
  window.Content().SetOwnAlignment(Ui::Vertical, Ui::Align::Start);
}

void EditTextView::Show(const std::string& defaultText, int characterLimit, Ui::ContentType contentType,
                        std::function<std::string()> onRandomize,
                        std::function<void(const std::string&)> onConfirm, Engine::Action onClose) {
  // Hide kills the timer that switches the ring off, so a dialog closed during an error would
  // otherwise open with the ring still showing.
  _errorMessage->SetActive(false);
  _onRandomize = std::move(onRandomize);
  _onConfirm = std::move(onConfirm);
  _onClose = std::move(onClose);
  // An empty std::function converts to false, which hides the dice.
  _randomizeButton->SetActive(static_cast<bool>(_onRandomize));

  _inputField->Placeholder()->SetLiteralText(defaultText);
  _inputField->SetText(defaultText);
  _inputField->SetCharacterLimit(characterLimit);
  _inputField->SetContentType(contentType);
  ShowView();
}

void EditTextView::Confirm() {
  const std::string text = _inputField->GetText();
  if (text.empty()) {
    ShowError();
    return;
  }
  // Emptied before the call, so a second press while the window fades out does not confirm twice.
  // Hide comes after it, which keeps onConfirm ahead of onClose.
  if (const auto onConfirm = std::exchange(_onConfirm, nullptr)) onConfirm(text);
  Hide();
}

void EditTextView::Randomize() {
  if (_onRandomize) _inputField->SetText(_onRandomize());
}

void EditTextView::ShowError() {
  // A second empty confirm restarts the half second, where the older timer would cut the ring
  // short.
  _errorTween.Kill();
  _errorMessage->SetActive(true);
  _errorTween = Engine::Tweens::DelayedCall(*this, Constants::HalfSecond, [this] {
                  _errorMessage->SetActive(false);
                }).IgnoreTimeScale();
}

void EditTextView::Hide() {
  _errorTween.Kill();
  // Runs as the hiding starts, not when it ends. The exchange keeps a repeated Hide during the
  // animation from running it again.
  if (const auto onClose = std::exchange(_onClose, nullptr)) onClose();
  HideView();
}

}  // namespace Brinehold
