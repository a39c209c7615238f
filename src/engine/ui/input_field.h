#pragma once

#include <string>
#include <string_view>

#include "engine/ui/control.h"

namespace Engine::Ui {

class Label;
class Shape;

// What the player may type.
enum class ContentType {
  Standard,
  IntegerNumber,
  Name,  // Letters, single blanks, apostrophes and hyphens; each word begins with a capital.
};

// One line of text that the player types, at its end. The first tap selects it all, so that typing replaces
// it; another tap keeps it.
class InputField : public Control {
 public:
  // The placeholder, if any, is shown while the text is empty.
  void SetParts(Ref<Label> text, Ref<Label> placeholder = {});
  const Ref<Label>& Placeholder() const { return _placeholder; }

  const std::string& GetText() const { return _text; }
  // The limit and the content type hold only for what is typed.
  void SetText(std::string_view text);
  // Without raising TextChanged.
  void SetTextSilently(std::string_view text);
  // Zero for none.
  void SetCharacterLimit(int limit) { _characterLimit = limit; }
  void SetContentType(ContentType type) { _contentType = type; }

  bool IsFocused() const { return _isFocused; }
  // Brings up the keyboard.
  void Focus();

  Event<const std::string&> TextChanged;
  // On return, on escape, or on a press elsewhere: in time for the button that is being pressed.
  Event<const std::string&> EditEnded;

 protected:
  void Activate(const Pointer&) override;
  void Update() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  bool IsPressedElsewhere() const;
  void Type(std::string_view typed);
  void Backspace();
  // `isAsTyped` tells that the keyboard's own copy of the text still matches.
  void Edit(const std::u32string& text, bool isAsTyped);
  void Show(std::string_view text);
  void EndEdit();
  void DropFocus();

  Ref<Label> _label;
  Ref<Label> _placeholder;
  Ref<Shape> _caret;  // Widens into the highlight while all is selected.
  std::string _text;
  int _characterLimit = 0;
  ContentType _contentType = ContentType::Standard;
  bool _isFocused = false;
  bool _isAllSelected = false;
  float _blinkSeconds = 0;
};

}  // namespace Engine::Ui
