/*
 * Lets the player set a quantity by steps, by typing or with one tap for the maximum, and reports
 * the answer through a callback. Each way of setting it ends in SetQuantity, which keeps the
 * number in range and the field and picture in step. Confirm and Cancel empty the callback's
 * member before they call it, so a repeated call cannot report twice.
 */
#include "screens/cargo/cargo_item_popup.h"

#include <fmt/core.h>

#include <charconv>

#include "engine/ui/tweens.h"
#include "shell/kit/kit.h"
#include "state/data/item_preset.h"
#include "state/util/constants.h"

namespace Brinehold {
namespace {

constexpr float PictureSize = 230;
constexpr float StepButtonWidth = 132;
constexpr float AnswerWidth = 340;
constexpr int LargeStep = 5;
constexpr int MostDigits = 6;
constexpr float ShakeSeconds = 0.25f;
constexpr float ShakeStrength = 5;
constexpr int ShakeVibrato = 20;

}  // namespace

void CargoItemPopup::Build(Kit& ui) {
  BuildWindow(ui, {}, [&] {
    ui.Card([&] {
      _icon = ui.ItemPicture(PictureSize);
      _messageText = ui.Label(Style::Message).Name("MessageText").Grow();
    });
    ui.Row([&] { BuildQuantityRow(ui); }).Gap(Theme::SmallGap);
    ui.Row([&] {
        ui.Button(Constants::CancelButtonText, Tone::Wood)
            .MinWidth(AnswerWidth)
            .OnClick(*this, &CargoItemPopup::Cancel);
        _confirmButton = ui.Button("")
                             .Name("ConfirmButton")
                             .MinWidth(AnswerWidth)
                             .OnClick(*this, &CargoItemPopup::Confirm);
      })
        .Gap(Theme::Gap)
        .Justify(Ui::Align::Center);
  });
}

void CargoItemPopup::BuildQuantityRow(Kit& ui) {
  const auto stepButton = [&](int step, std::string_view name) {
    // The format writes the sign for positive numbers too: 5 becomes "+5" and -1 becomes "-1".
    ui.Button(fmt::format("{:+}", step), Tone::Sea, ButtonSize::Small)
        .Name(name)
        .MinWidth(StepButtonWidth)
        .OnClick(*this, [this, step] { SetQuantity(_currentQuantity + step); });
  };
  stepButton(-LargeStep, "BtnMinus5");
  stepButton(-1, "BtnMinus1");
  _quantityInputField = ui.TextField().Name("QuantityInputField").Grow();
  stepButton(1, "Btn1");
  stepButton(LargeStep, "Btn5");
  ui.Button("Max", Tone::Gold, ButtonSize::Small).OnClick(*this, [this] { SetQuantity(_maxQuantity); });

  _quantityInputField->SetContentType(Ui::ContentType::IntegerNumber);
  // Six digits give at most 999999, which fits an int with room to spare.
  _quantityInputField->SetCharacterLimit(MostDigits);
  // The text is read when editing ends, so a half-typed number is not corrected under the player's
  // fingers.
  _quantityInputField->EditEnded.Subscribe(*this, &CargoItemPopup::OnQuantityTyped);
}

void CargoItemPopup::Show(const ItemPreset& item, int maxQuantity, std::string_view title,
                          std::string_view message, std::string_view confirmText,
                          std::function<void(int)> onConfirmed, Engine::Action onCancel) {
  _onConfirmed = std::move(onConfirmed);
  _onCancel = std::move(onCancel);
  _maxQuantity = maxQuantity;
  _icon->Show(item.ItemIcon, item.Rarity);
  SetTitle(title);
  _messageText->SetText(message);
  _confirmButton->SetText(confirmText);
  // Comes after the maximum and the picture have been set, since it clamps to the one and writes
  // the amount on the other.
  SetQuantity(maxQuantity);
}

void CargoItemPopup::WarnOfLoss() { _confirmButton->SetTone(Tone::Coral); }

void CargoItemPopup::SetQuantity(int quantity) {
  // With a maximum of 8, a step of +5 from 6 stops at 8, and -5 from 3 stops at 0. The maximum
  // must not be negative, as std::clamp needs its bounds in order.
  _currentQuantity = std::clamp(quantity, 0, _maxQuantity);
  _quantityInputField->SetTextSilently(std::to_string(_currentQuantity));
  _icon->SetAmount(fmt::format(Constants::ProgressSourceText, _currentQuantity, _maxQuantity));
}

void CargoItemPopup::OnQuantityTyped(const std::string& text) {
  int quantity = 0;
  // Text that does not start with a number leaves the quantity at 0, which the next line raises to
  // 1. With a maximum of 8, an empty field gives 1, "-3" gives 1 and "12" gives 8.
  std::from_chars(text.data(), text.data() + text.size(), quantity);
  SetQuantity(std::max(quantity, 1));
}

void CargoItemPopup::Confirm() {
  // The minus buttons can reach 0, which is no answer: the field shakes and the popup stays open.
  if (_currentQuantity <= 0) {
    // An earlier shake is brought to its end first, so that the new one starts from the field's
    // resting place.
    _shake.Complete();
    _shake = Engine::Tweens::AnchoredShake(_quantityInputField->GetRect(), ShakeStrength, ShakeSeconds,
                                           ShakeVibrato);
    return;
  }
  if (const auto onConfirmed = std::exchange(_onConfirmed, nullptr)) onConfirmed(_currentQuantity);
  // Dropped before closing, so that a later Cancel cannot report a cancellation after the
  // confirmation.
  _onCancel = nullptr;
  Close();
}

void CargoItemPopup::Cancel() {
  if (const auto onCancel = std::exchange(_onCancel, nullptr)) onCancel();
  Close();
}

}  // namespace Brinehold
