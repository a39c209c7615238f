#include "shell/kit/theme.h"

#include "engine/text/markup.h"

namespace Brinehold::Theme {
namespace {

using Engine::Color;
using Engine::Sprite;
using Engine::Text::Alignment;
using Engine::Text::Face;
using Engine::Text::StyleSheet;
using Engine::Text::TextStyle;

constexpr float LipShade = 0.38f;
constexpr float BrightestInk = 0.42f;

// The names that the game's texts use in their tags.
const StyleSheet& Names() {
  static const StyleSheet sheet{.Styles = {{"C1", {.Tint = Color::Hex(0xC7401F), .Bold = true}},
                                           {"BoldUppercase", {.Bold = true, .Uppercase = true}}},
                                .Sprites = {{"Gold", Sprite{"currency/gold"}},
                                            {"Gems", Sprite{"currency/gems"}},
                                            {"Energy", Sprite{"currency/energy"}},
                                            {"Star", Sprite{"currency/star"}},
                                            {"Experience", Sprite{"currency/experience"}}}};
  return sheet;
}

TextStyle OnPaper(float size, Color ink, Alignment alignment = Alignment::Left) {
  return {.Size = size,
          .Align = alignment,
          .Tint = ink,
          .Outline = 0.055f,
          .OutlinesOnlyBrightLetters = true,
          .Sheet = &Names()};
}

TextStyle Outlined(float size, Color outline) {
  return {.Size = size,
          .Align = Alignment::Center,
          .Tint = White,
          .OutlineColor = outline,
          .Outline = 0.07f,
          .ShadowDrop = 0.06f,
          .Sheet = &Names()};
}

TextStyle Fitted(TextStyle style, int lines) {
  style.MinSize = SmallestText;
  style.MaxLines = lines;
  return style;
}

TextStyle InTitleFace(TextStyle style) {
  style.Typeface = Face::Title;
  return style;
}

}  // namespace

Shades ShadesOf(Tone tone) {
  switch (tone) {
    case Tone::Go:
      return {Go, Color::Hex(0x2C7D36)};
    case Tone::Gold:
      return {Gold, Color::Hex(0xCC8410)};
    case Tone::Sea:
      return {Sea, Color::Hex(0x13688A)};
    case Tone::Wood:
      return {Wood, Color::Hex(0x5C371D)};
    case Tone::Coral:
      return {Coral, Color::Hex(0xA83222)};
  }
  return ShadesOf(Disabled);
}

Shades ShadesOf(Color face) { return {face, Engine::Lerp(face, Ink, LipShade)}; }

Color AsInk(Color color) {
  const float dimming = std::min(BrightestInk / Engine::Text::Brightness(color), 1.0f);
  return (color * dimming).WithAlpha(color.A);
}

TextStyle TextStyleOf(Style style) {
  switch (style) {
    case Style::Display:
      return Fitted(InTitleFace(OnPaper(56, Ink, Alignment::Center)), 2);
    case Style::Heading:
      return Fitted(OnPaper(46, Ink), 1);
    case Style::Body:
      return OnPaper(38, Ink);
    case Style::Message:
      return OnPaper(42, Ink, Alignment::Center);
    case Style::Caption:
      return OnPaper(34, MutedInk);
    case Style::Hint:
      return OnPaper(38, MutedInk, Alignment::Center);
    case Style::Banner:
      return Fitted(InTitleFace(Outlined(104, Navy)), 2);
    case Style::Title:
      return Fitted(InTitleFace(Outlined(62, Color::Hex(0x8C2718))), 1);
    case Style::Button:
      return Fitted(Outlined(46, Ink), 1);
    case Style::Hud:
      return Outlined(42, Navy);
    case Style::HudSmall:
      return Outlined(32, Navy);
  }
  return {};
}

}  // namespace Brinehold::Theme
