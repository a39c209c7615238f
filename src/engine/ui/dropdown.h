#pragma once

#include <string>
#include <vector>

#include "engine/text/text_style.h"
#include "engine/ui/control.h"
#include "engine/ui/painter.h"

namespace Engine::Ui {

class Builder;
class Label;

// The look of a drop-down's open list.
struct DropdownStyle {
  Text::TextStyle Text{.Tint = Colors::Black};
  ShapeStyle Panel{.Radius = 32};
  Color Chosen = Colors::Black.WithAlpha(0.12f);
  Color Backdrop = Colors::Black.WithAlpha(0.4f);
};

// Shows one of its options, and on a click lists them all in the middle of the screen, as phones do.
class Dropdown : public Control {
 public:
  void SetParts(Ref<Label> caption, const DropdownStyle& style = {});

  const std::vector<std::string>& Options() const { return _options; }
  // Silently chooses the first.
  void SetOptions(std::vector<std::string> options);

  int Value() const { return _value; }
  // Empty when there are no options.
  std::string ChosenText() const;
  // Clamps to the options, and raises ValueChanged if that is a change.
  void SetValue(int index);

  Event<int> ValueChanged;

 protected:
  void Activate(const Pointer&) override;
  void OnDisable() override;

 private:
  Rect& BuildRow(Builder& ui, int index);
  void Close();
  void ShowCaption();

  Ref<Label> _caption;
  DropdownStyle _style;
  std::vector<std::string> _options;
  int _value = 0;
  Ref<Object> _openList;
};

}  // namespace Engine::Ui
