#pragma once

#include <string>

namespace Brinehold::Drive {

// Something on screen that a script touches or looks for.
struct Target {
  enum class Kind { Text, Name, Point };

  // Any part of a label, without its tags.
  static Target WithText(std::string text) { return {Kind::Text, std::move(text)}; }
  // An object's name, which may follow names of its ancestors: "QuestTile/AcceptButton".
  static Target Named(std::string name) { return {Kind::Name, std::move(name)}; }
  // Pixels from the bottom left of the screen.
  static Target At(float x, float y) { return {Kind::Point, {}, x, y}; }

  // As a script writes it.
  std::string Describe() const;

  Kind By = Kind::Text;
  std::string Text;
  float X = 0;
  float Y = 0;
  // Of several matches, means the one that stands closest in the tree to a label with this text.
  std::string Beside{};
};

}  // namespace Brinehold::Drive
