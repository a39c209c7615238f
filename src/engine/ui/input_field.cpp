/*
 * Edits one line of text from the input system's typing events and shows it through a label, a
 * placeholder and a caret. Update hands each event to Type, Backspace or EndEdit. Changes end in
 * Show, which keeps the stored text and the labels in step and resets the selection and the
 * blinking. LateUpdate then places the caret by the label's measured width. The device's keyboard
 * holds its own copy of the text, so it is given the new one whenever the two may differ.
 */
#include "engine/ui/input_field.h"

#include "engine/input/input_system.h"
#include "engine/scene/world.h"
#include "engine/text/font_library.h"
#include "engine/text/utf8.h"
#include "engine/ui/label.h"
#include "engine/ui/picking.h"
#include "engine/ui/shape.h"
#include "platform/device.h"

namespace Engine::Ui {
namespace {

constexpr float CaretWidth = 5;
constexpr float CaretEms = 1.2f;
constexpr float BlinkPeriod = 1;
constexpr float HighlightAlpha = 0.22f;

bool IsPrintable(char32_t code) {
  // The second range is delete and the control codes that follow it, up to U+009F.
  const bool isControl = code < U' ' || (code >= U'\u007F' && code < U'\u00A0');
  return !isControl && code != Text::ReplacementCharacter;
}

// Past Latin-1's symbols and short of the general punctuation lie the alphabets.
bool IsLetter(char32_t code) {
  return (code >= U'a' && code <= U'z') || (code >= U'A' && code <= U'Z') ||
         (code >= U'\u00C0' && code < U'\u2000');
}

// A name is shown wherever the place is, so it keeps to the letters that we can set: no boxes, and nothing
// that is written from right to left.
bool CanSet(char32_t code) { return World::Get<Text::FontLibrary>().Find(Text::Face::Body, code).Letter; }

// Only the start and a blank begin a word, so "jean-paul du" becomes "Jean-paul Du". A letter
// typed as a capital is left as it is.
std::optional<char32_t> NameCharacter(const std::u32string& before, char32_t code) {
  const bool beginsWord = before.empty() || before.back() == U' ';
  if (IsLetter(code)) {
    // The capital is what will be shown, so it is the capital that the font must have.
    const char32_t letter = beginsWord ? Text::ToUpper(code) : code;
    return CanSet(letter) ? std::optional{letter} : std::nullopt;
  }
  // Phones type the curly apostrophe.
  if (code == U'\u2019') code = U'\'';
  const bool joinsWords = code == U' ' || code == U'\'' || code == U'-';
  // A joiner is refused at the start, after a blank and after its own like: "Ann " takes no
  // hyphen, and "Ann-" no second one. Testing beginsWord first also keeps back() from an empty
  // string.
  return joinsWords && !beginsWord && before.back() != code ? std::optional{code} : std::nullopt;
}

// What typing `code` after `before` adds, if anything.
std::optional<char32_t> Admitted(ContentType type, const std::u32string& before, char32_t code) {
  if (!IsPrintable(code)) return std::nullopt;
  if (type == ContentType::Name) return NameCharacter(before, code);
  // The minus sign is admitted only as the first character.
  const bool isNumeric = (code >= U'0' && code <= U'9') || (code == U'-' && before.empty());
  return type == ContentType::Standard || isNumeric ? std::optional{code} : std::nullopt;
}

// The share of the spare room that lies to the left of the text.
float LeftShare(Text::Alignment alignment) {
  if (alignment == Text::Alignment::Left) return 0;
  return alignment == Text::Alignment::Right ? 1 : 0.5f;
}

}  // namespace

void InputField::SetParts(Ref<Label> text, Ref<Label> placeholder) {
  _label = std::move(text);
  _placeholder = std::move(placeholder);
  // A child of the label, anchored to its left edge, so LateUpdate can place it by distances
  // measured within the label.
  _caret = _label->GetObject().CreateChild("Caret").Add<Shape>(Colors::White, CaretWidth);
  _caret->GetRect().SetAnchors(Anchor::Left, Anchor::Left);
  _caret->GetRect().SetPivot(Anchor::Left);
  _caret->SetActive(_isFocused);
  // Text may have been set before there were labels, and this writes it into them.
  Show(_text);
}

void InputField::SetText(std::string_view text) {
  if (text == _text) return;
  SetTextSilently(text);
  TextChanged.Raise(_text);
}

void InputField::SetTextSilently(std::string_view text) {
  if (text == _text) return;
  Show(text);
  if (_isFocused) CurrentDevice().Screen.ShowKeyboard(_text);
}

void InputField::Focus() {
  // Must be read before the focus is set: the first call selects all, and a call while focused
  // clears the selection.
  _isAllSelected = !_isFocused && !_text.empty();
  _isFocused = true;
  _blinkSeconds = 0;
  if (_caret) _caret->SetActive(true);
  CurrentDevice().Screen.ShowKeyboard(_text);
}

void InputField::Activate(const Pointer&) { Focus(); }

void InputField::Update() {
  if (!_isFocused) return;
  for (const InputEvent& event : World::Get<InputSystem>().Typing()) {
    // An earlier event in this loop, or a handler that it called, may have ended the focus. The
    // remaining events are then dropped.
    if (!_isFocused) return;
    if (event.Type == InputEvent::Kind::Text) {
      Type(event.Text);
    } else if (event.Text == "backspace") {
      Backspace();
    } else if (event.Text == "return" || event.Text == "escape") {
      EndEdit();
    }
  }
  // Comes after the typing, so that what was typed in this frame is in the text that EditEnded
  // reports.
  if (_isFocused && (!IsUsable() || IsPressedElsewhere())) EndEdit();
}

void InputField::LateUpdate() {
  if (!_isFocused || !_caret) return;
  const float room = _label->GetRect().Size().x;
  // Text wider than the label leaves the caret at the label's right edge.
  const float width = std::min(_label->PreferredWidth(), room);
  // A centred text 100 wide in a room of 300 begins at 200 * 0.5 = 100, so the caret stands at
  // 200.
  const float left = (room - width) * LeftShare(_label->Style().Align);
  _blinkSeconds = Repeat(_blinkSeconds + Time::UnscaledDelta(), BlinkPeriod);
  // Visible in the first half of each period. Focus and Show restart the period, so the caret is
  // seen right after each key.
  const float caretAlpha = _blinkSeconds < BlinkPeriod / 2 ? 1 : 0;

  _caret->SetColor(_label->GetColor().WithAlpha(_isAllSelected ? HighlightAlpha : caretAlpha));
  _caret->GetRect().SetSize(
      {_isAllSelected ? width + 2 * CaretWidth : CaretWidth, _label->Style().Size * CaretEms});
  // The highlight reaches one caret's width past the text on both sides: for a text 100 wide it is
  // 110 wide and begins 5 before it.
  _caret->GetRect().SetAnchoredPosition({_isAllSelected ? left - CaretWidth : left + width, 0});
}

void InputField::OnDisable() {
  Control::OnDisable();
  // Unlike EndEdit, this raises no EditEnded.
  DropFocus();
}

bool InputField::IsPressedElsewhere() const {
  for (const Touch& touch : World::Get<InputSystem>().Fingers()) {
    // Only a touch that began in this frame counts, so a finger already resting elsewhere does not
    // end the edit.
    if (touch.Phase != TouchPhase::Began) continue;
    const Ref<Object> target = PickInterface(touch.Position);
    // A press on no interface at all is elsewhere too, while one on a child of the field is not.
    if (!target || !target->IsWithin(GetObject())) return true;
  }
  return false;
}

void InputField::Type(std::string_view typed) {
  std::u32string text = _isAllSelected ? std::u32string{} : Text::DecodeUtf8(_text);
  bool isAsTyped = !_isAllSelected;
  for (const char32_t code : Text::DecodeUtf8(typed)) {
    // The limit counts code points and not bytes. With a limit of 5 and 4 already there, pasting
    // "ab" into a standard field adds only the "a".
    const bool hasRoom = _characterLimit <= 0 || static_cast<int>(text.size()) < _characterLimit;
    if (const auto admitted = hasRoom ? Admitted(_contentType, text, code) : std::nullopt) {
      text += *admitted;
    } else {
      isAsTyped = false;
    }
  }
  // A refused key leaves a selected text alone.
  if (text.empty()) return CurrentDevice().Screen.ShowKeyboard(_text);
  Edit(text, isAsTyped);
}

void InputField::Backspace() {
  std::u32string text = _isAllSelected ? std::u32string{} : Text::DecodeUtf8(_text);
  // Takes off one code point, so an accent stored as a separate mark goes before its letter. A
  // selected text goes as a whole.
  if (!text.empty()) text.pop_back();
  Edit(text, !_isAllSelected);
}

void InputField::Edit(const std::u32string& text, bool isAsTyped) {
  std::string encoded;
  for (const char32_t code : text) Text::AppendUtf8(encoded, code);
  // Compared before Show overwrites the stored text.
  const bool isChange = encoded != _text;
  Show(encoded);
  if (!isAsTyped) CurrentDevice().Screen.ShowKeyboard(_text);
  // Passes the local string, which stays as it is even if a handler sets the field's text.
  if (isChange) TextChanged.Raise(encoded);
}

void InputField::Show(std::string_view text) {
  // The new string is built before the assignment, so the view may point into the stored text
  // itself, as it does when SetParts calls.
  _text = std::string{text};
  _isAllSelected = false;
  _blinkSeconds = 0;
  if (_label) _label->SetLiteralText(_text);
  // Disabled and not hidden, so that the field keeps its size.
  if (_placeholder) _placeholder->SetEnabled(_text.empty());
}

void InputField::EndEdit() {
  // The focus goes first, so a handler of EditEnded finds the field unfocused and may focus it
  // again.
  DropFocus();
  // A copy, because handlers often write the text back.
  EditEnded.Raise(std::string{_text});
}

void InputField::DropFocus() {
  // Does nothing when the field has no focus, so disabling an idle field does not hide a keyboard
  // that another one is using.
  if (!std::exchange(_isFocused, false)) return;
  if (_caret) _caret->SetActive(false);
  CurrentDevice().Screen.HideKeyboard();
}

}  // namespace Engine::Ui
