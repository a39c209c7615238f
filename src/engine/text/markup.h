#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/sprite.h"

// Rich text. These tags are understood:
//
//   <b>..</b>  <i>..</i>  <color=green>..</color>  <color=#RRGGBB[AA]>..</color>  <size=75%>..</size>
//   <style=Name>..</style>  <sprite name="Name">  <sprite=0>  <sprite name="folder/picture">
//   <br> (a line break)  <lt> (a "<")
//
// Anything else is plain text, and so is a tag that is never closed or closes nothing.
namespace Engine::Text {

// What markup can change about a letter.
struct Emphasis {
  std::optional<Color> Tint = {};  // Without one, the label's own colour.
  float Scale = 1;
  bool Bold = false;
  bool Italic = false;
  bool Uppercase = false;
};

// The names that markup may use. A style that is not listed changes nothing.
struct StyleSheet {
  struct NamedStyle {
    std::string Name;
    Emphasis Adds;
  };
  struct NamedSprite {
    std::string Name;
    Sprite Picture;
  };

  std::vector<NamedStyle> Styles;
  std::vector<NamedSprite> Sprites;  // <sprite=N> counts through them.
};

// A stretch of text with one emphasis, or one inline picture.
struct Run {
  Emphasis Look;
  std::u32string Letters = {};
  Sprite Picture = {};
};

std::vector<Run> ParseMarkup(std::string_view markup, const StyleSheet& sheet);

// Makes text from outside the game (a place's name, something typed) safe to put inside markup: it is shown
// exactly as it is.
std::string Escape(std::string_view text);

// What the player reads: the markup without its tags and pictures.
std::string PlainText(std::string_view markup);

}  // namespace Engine::Text
