/*
 * Opens a list of the options on a click and takes the chosen one as the value. The list is a
 * separate screen canvas held in _openList, which is null while closed. Choosing a row, clicking
 * the backdrop, replacing the options or disabling the dropdown closes it. Changes of value or
 * options refresh the caption.
 */
#include "engine/ui/dropdown.h"

#include "engine/ui/builder.h"
#include "engine/ui/label.h"

namespace Engine::Ui {
namespace {

constexpr int AboveEverything = 30'000;
constexpr float ListWidth = 760;
constexpr float ListMargin = 80;
constexpr float ListPadding = 20;
constexpr float RowHeight = 110;
constexpr float RowIndent = 32;
constexpr float RowRadius = 20;

}  // namespace

void Dropdown::SetParts(Ref<Label> caption, const DropdownStyle& style) {
  _caption = std::move(caption);
  _style = style;
  ShowCaption();
}

void Dropdown::SetOptions(std::vector<std::string> options) {
  Close();
  _options = std::move(options);
  _value = 0;
  ShowCaption();
}

std::string Dropdown::ChosenText() const { return _options.empty() ? std::string{} : _options[_value]; }

void Dropdown::SetValue(int index) {
  // With 3 options, 7 becomes 2. With none the upper limit is -1, so the max must come last to
  // give 0.
  index = std::max(std::min(index, static_cast<int>(_options.size()) - 1), 0);
  if (std::exchange(_value, index) == index) return;
  ShowCaption();
  ValueChanged.Raise(index);
}

void Dropdown::Activate(const Pointer&) {
  if (_options.empty() || _openList) return;
  Builder ui;
  Ref<ScrollView> list;
  Ref<Rect> chosenRow;
  const auto buildRows = [&] {
    for (int i = 0; i < static_cast<int>(_options.size()); ++i) {
      Rect& row = BuildRow(ui, i);
      if (i == _value) chosenRow = row;
    }
  };
  _openList = ui.ScreenCanvas(AboveEverything, [&] {
    ui.Shape(_style.Backdrop).Name("DropdownBackdrop").OnClick(*this, &Dropdown::Close);
    ui.SafeArea([&] {
      ui.Stack([&] { list = ui.Scroll(buildRows); })
          .Width(ListWidth)
          .Margin(ListMargin)
          .Padding(ListPadding)
          .AlignSelf(Align::Center)
          .Background(_style.Panel);
    });
  });
  // The options are not empty and _value is one of their indices, so buildRows has set chosenRow.
  list->Reveal(*chosenRow);
}

void Dropdown::OnDisable() {
  Control::OnDisable();
  // The list stands at the top of the scene, not under this object, so it must be closed
  // separately.
  Close();
}

Rect& Dropdown::BuildRow(Builder& ui, int index) {
  const auto choose = [this, index] {
    // Closing first means that listeners to ValueChanged find _openList already null.
    Close();
    SetValue(index);
  };
  return ui.Stack([&] { ui.Add<Label>(_style.Text)->SetLiteralText(_options[index]); })
      .MinHeight(RowHeight)
      .Padding(RowIndent, 0)
      .Background(index == _value ? _style.Chosen : Colors::Clear, RowRadius)
      .OnClick(*this, choose)
      .GetRect();
}

// Activate ignores clicks while _openList is set, so it must be emptied for the list to open
// again.
void Dropdown::Close() { Destroy(std::exchange(_openList, nullptr)); }

void Dropdown::ShowCaption() {
  if (_caption) _caption->SetLiteralText(ChosenText());
}

}  // namespace Engine::Ui
