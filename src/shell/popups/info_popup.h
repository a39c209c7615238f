#pragma once

#include <string>

#include "engine/text/text_style.h"
#include "shell/popups/popup.h"
#include "state/util/constants.h"

namespace Brinehold {

// What an InfoPopup says. The texts are markup.
struct InfoMessage {
  std::string Title;
  std::string Message;
  std::string ConfirmButtonText = Constants::OkButtonText;
  std::string CancelButtonText{};
  Engine::Text::Alignment MessageTextAlignment = Engine::Text::Alignment::Center;
  Engine::Action OnConfirmed{};
  // With this the player must choose: the window has no other way out.
  Engine::Action OnCancel{};
};

// The one message box, for notices and for questions.
class InfoPopup final : public Popup {
 public:
  static constexpr PopupType Type = PopupType::Info;

  // Opens it with a title, a message and "OK".
  static void ShowNotice(std::string title, std::string message);
  // Opens it with a question. The answers belong to `asker`, and are dropped once that is gone.
  static void Ask(const Engine::Owner& asker, InfoMessage question);

  InfoPopup() : Popup(Type) {}
  void Build(Kit& ui);
  void Show(InfoMessage info);

 private:
  void Answer(Engine::Action& answer);

  Ref<Ui::Label> _messageText;
  Ref<PushButton> _okButton;
  Ref<PushButton> _cancelButton;
  Engine::Action _onConfirmed;
  Engine::Action _onCancel;
};

}  // namespace Brinehold
