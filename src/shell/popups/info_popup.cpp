/*
 * Fills a single popup type with either a notice or a question and runs the action that belongs to
 * the button pressed. ShowNotice goes through Ask, which ties the answers to their asker and has
 * PopupManager open the popup. Show then fills the widgets that Build made, and Answer runs the
 * stored action and closes.
 */
#include "shell/popups/info_popup.h"

#include "shell/popups/popup_manager.h"

namespace Brinehold {
namespace {

constexpr float WindowWidth = 900;
constexpr float ShortestMessage = 200;
constexpr float ButtonWidth = 340;

}  // namespace

void InfoPopup::ShowNotice(std::string title, std::string message) {
  // The manager is the asker here because a notice has no answers to guard, and so it is not
  // closed as an orphan when a scene goes.
  Ask(PopupManager::Instance(), {std::move(title), std::move(message)});
}

void InfoPopup::Ask(const Engine::Owner& asker, InfoMessage question) {
  for (Engine::Action* answer : {&question.OnConfirmed, &question.OnCancel}) {
    // An empty action must stay empty: Show takes a set OnCancel to mean that the player has to
    // choose, and would hide the close button of a plain notice.
    if (*answer) *answer = Engine::Guarded(asker, std::move(*answer));
  }
  PopupManager::Show<InfoPopup>(asker,
                                [question = std::move(question)](InfoPopup& popup) { popup.Show(question); });
}

void InfoPopup::Build(Kit& ui) {
  BuildWindow(ui, {}, [&] {
    ui.Scroll([&] {
        _messageText = ui.Label(Style::Message).Name("MessageText").MinHeight(ShortestMessage);
      }).Padding(Theme::Gap, Theme::SmallGap);
    ui.Row([&] {
        _cancelButton = ui.Button("", Tone::Wood).Name("CancelButton").MinWidth(ButtonWidth);
        _okButton = ui.Button("", Tone::Go).Name("OkButton").MinWidth(ButtonWidth);
      })
        .Gap(Theme::Gap)
        .Justify(Ui::Align::Center);
  }).SetMaxWidth(WindowWidth);

  _okButton->Clicked.Subscribe(*this, [this] { Answer(_onConfirmed); });
  _cancelButton->Clicked.Subscribe(*this, [this] { Answer(_onCancel); });
}

void InfoPopup::Show(InfoMessage info) {
  _onConfirmed = std::move(info.OnConfirmed);
  _onCancel = std::move(info.OnCancel);
  // A cancel text without an action, such as "Later", gives a button that merely closes, and the
  // window's close button stays as well.
  _cancelButton->SetActive(_onCancel || !info.CancelButtonText.empty());
  SetCloseButtonState(!_onCancel);

  SetTitle(info.Title);
  _messageText->SetText(info.Message);
  _messageText->SetAlignment(info.MessageTextAlignment);
  _okButton->SetText(info.ConfirmButtonText);
  _cancelButton->SetText(info.CancelButtonText);
}

void InfoPopup::Answer(Engine::Action& answer) {
  // Emptying the member first means that a second tap finds nothing to run. The action runs before
  // Close, while this type still counts as opened, so a request for another InfoPopup from inside
  // it is ignored.
  if (const Engine::Action action = std::exchange(answer, nullptr)) action();
  Close();
}

}  // namespace Brinehold
