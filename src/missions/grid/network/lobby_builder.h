#pragma once

#include "engine/ui/builder.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"

namespace Hexmarch {

namespace Ui = Engine::Ui;

// The few widgets of the lobby. The framework lies below the game's widget kit, so it dresses its own.
class LobbyBuilder : public Ui::Builder {
 public:
  static constexpr float Gap = 24;

  enum class Tone { Go, Plain, Leave };

  using Builder::Builder;

  // Covers the screen with the backdrop, or with plain sea; the contents go into a column on a sheet of
  // paper.
  void Page(std::string_view title, const Engine::Sprite& backdrop, const Ui::Contents& contents);
  Ui::Node<Ui::FlowLayout> Line(const Ui::Contents& contents);
  Ui::Node<Ui::FlowLayout> Card(const Ui::Contents& contents);

  Ui::Node<Ui::Label> Heading(std::string_view text = {});
  Ui::Node<Ui::Label> Note(std::string_view text = {});
  Ui::Node<Ui::Button> Button(std::string_view text, Tone tone);
  Ui::Node<Ui::InputField> Field(std::string_view placeholder);
  Ui::Node<Ui::Toggle> Checkbox(std::string_view text);
};

}  // namespace Hexmarch
