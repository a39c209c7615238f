#pragma once

#include <functional>
#include <string>

#include "engine/ui/input_field.h"
#include "shell/widgets/simple_ui_view.h"

namespace Brinehold {

// The one dialog for typing a text. It covers its parent.
class EditTextView final : public SimpleUIView {
 public:
  explicit EditTextView(std::string title = "Rename") : _title(std::move(title)) {}

  void Build(Kit& ui);
  // Without `onRandomize` there is no dice button. `onClose` runs however it ends, and after `onConfirm`.
  void Show(const std::string& defaultText, int characterLimit, Ui::ContentType contentType,
            std::function<std::string()> onRandomize, std::function<void(const std::string&)> onConfirm,
            Engine::Action onClose);

  void Confirm();
  void Cancel() { Hide(); }
  void Randomize();

 private:
  void ShowError();
  void Hide();

  std::string _title;
  Ref<Ui::InputField> _inputField;
  Ref<PushButton> _confirmButton;
  Ref<PushButton> _cancelButton;
  Ref<PushButton> _randomizeButton;
  Ref<Engine::Object> _errorMessage;
  std::function<std::string()> _onRandomize;
  std::function<void(const std::string&)> _onConfirm;
  Engine::Action _onClose;
  Engine::Tween _errorTween;
};

}  // namespace Brinehold
