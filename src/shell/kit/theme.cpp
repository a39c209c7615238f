/*
 * Turns tones and style names into concrete colours and text styles. Text styles start from
 * OnPaper or Outlined, and small helpers then adjust a copy for title face and fitting. AsInk and
 * AsLight shift a given colour until its luminance suits a light or a dark ground, and share one
 * search for the smallest shift that does.
 */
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
// Ems: as wide as on a button, or a bright letter is hard to read on the light ground.
constexpr float BrightLetterOutline = 0.08f;
// Ink this dark reads at 4.5 to 1 on a card, and better on paper.
constexpr float BrightestInk = 0.12f;
// And a colour this light reads at 4.5 to 1 on navy.
constexpr float DarkestLight = 0.32f;
// Each step halves the interval, so 20 steps fix the share to about one millionth.
constexpr int InkSteps = 20;

// The names that the game's texts use in their tags.
const StyleSheet& Names() {
  // Static, because the text styles keep a pointer to the sheet and must find it alive long after
  // the call.
  static const StyleSheet sheet{.Styles = {{"C1", {.Tint = Color::Hex(0xA93418), .Bold = true}},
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
          .Outline = BrightLetterOutline,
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
  // Sets the limits for a text that may shrink: SmallestText is the least size, and lines the most
  // it may fill.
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
  // Reached by a value that is none of the enumerators. Disabled is a colour, so this calls the
  // overload below and does not recurse.
  return ShadesOf(Disabled);
}

// The lip lies 38 percent of the way from the face to Ink.
Shades ShadesOf(Color face) { return {face, Engine::Lerp(face, Ink, LipShade)}; }

// The share of the way from the colour to the other end at which it comes to the luminance.
float ShareTowards(Color color, Color end, bool (*isFar)(float luminance)) {
  // A bisection. The end itself must pass isFar, and the luminance must change in one direction
  // along the way. If the limit lies at 0.3, the middle 0.5 passes and becomes far, 0.25 fails and
  // becomes near, then 0.375 becomes far, and so on.
  float near = 0;
  float far = 1;
  for (int step = 0; step < InkSteps; ++step) {
    const float middle = (near + far) / 2;
    (isFar(Engine::Text::Luminance(Engine::Lerp(color, end, middle))) ? far : near) = middle;
  }
  // far has passed the test, while near may still fall just short of it.
  return far;
}

Color AsInk(Color color) {
  constexpr auto isDarkEnough = [](float luminance) { return luminance <= BrightestInk; };
  // Without this, a colour that is dark enough would still be moved by the last tiny step of the
  // search.
  if (isDarkEnough(Engine::Text::Luminance(color))) return color;
  // Black has luminance 0 and so meets the limit, as the search requires. The blend also mixes
  // alpha, hence the colour's own is put back.
  return Engine::Lerp(color, Engine::Colors::Black, ShareTowards(color, Engine::Colors::Black, isDarkEnough))
      .WithAlpha(color.A);
}

Color AsLight(Color color) {
  constexpr auto isLightEnough = [](float luminance) { return luminance >= DarkestLight; };
  if (isLightEnough(Engine::Text::Luminance(color))) return color;
  // White is the end here, with luminance 1, well above the limit of 0.32. Alpha is restored as in
  // AsInk.
  return Engine::Lerp(color, White, ShareTowards(color, White, isLightEnough)).WithAlpha(color.A);
}

TextStyle TextStyleOf(Style style) {
  switch (style) {
    case Style::Display:
      // Display and Banner may take two lines before they shrink; Heading, Title and Button have
      // one. Styles without Fitted set no such limits here.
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
  // For a value outside the enumerators, a default style, which has no Sheet from here.
  return {};
}

}  // namespace Brinehold::Theme
