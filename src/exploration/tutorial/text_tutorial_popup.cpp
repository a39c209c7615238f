/*
 * Shows one tutorial page with a picture, scrolling text and a checkbox, and reports the checkbox
 * when the popup is turned off. Build must run before Show, since Show fills the widgets that
 * Build creates. Each Show replaces the previous page and its callback.
 */
#include "exploration/tutorial/text_tutorial_popup.h"

#include "exploration/hud/postcard.h"
#include "shell/kit/kit.h"
#include "state/data/tutorial_presets.h"
#include "state/util/constants.h"

namespace Brinehold {
namespace {

constexpr float PictureHeight = 380;
constexpr float ButtonWidth = 340;

}  // namespace

void TextTutorialPopup::Build(Kit& ui) {
  BuildWindow(ui, {}, [&] {
    _picture = ui.View<Postcard>(PictureHeight);
    ui.Scroll([&] {
        _descriptionText = ui.Label(Style::Body).Name("DescriptionText");
      }).Padding(Theme::SmallGap);
    ui.Row([&] {
        _dontShowAgainToggle = ui.Checkbox("Don't show again").Name("DontShowAgainToggle").Grow();
        ui.Button(Constants::GotItButton)
            .Name("GotItButton")
            .MinWidth(ButtonWidth)
            .OnClick(*this, &Popup::Close);
      })
        .Gap(Theme::Gap)
        .Justify(Ui::Align::Center);
  });
}

void TextTutorialPopup::Show(const TextTutorialObject& tutorialObject, std::function<void(bool)> onClose) {
  _onClose = std::move(onClose);
  SetTitle(tutorialObject.Title);
  _picture->SetPicture(tutorialObject.Picture);
  _descriptionText->SetText(tutorialObject.Description);
  // Clears a tick left from an earlier page without telling the toggle's listeners.
  _dontShowAgainToggle->SetOnSilently(false);
}

void TextTutorialPopup::HideToggle() { _dontShowAgainToggle->SetActive(false); }

void TextTutorialPopup::TurnOffPopup() {
  // The answer goes out before the base class turns the popup off.
  if (_onClose) _onClose(_dontShowAgainToggle->IsOn());
  Popup::TurnOffPopup();
}

}  // namespace Brinehold
