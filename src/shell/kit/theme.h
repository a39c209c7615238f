#pragma once

#include "engine/core/math.h"
#include "engine/text/text_style.h"

namespace Brinehold {

// What a control's colour says: go ahead, the main thing to do, a choice, a plain tool, beware.
enum class Tone { Go, Gold, Sea, Wood, Coral };

enum class Style {
  // In ink, for paper and cards. Letters that are given a bright colour get an outline.
  Display,  // A name or a figure that the screen is about.
  Heading,  // One line, which shrinks to fit.
  Body,     // Wraps.
  Message,  // Wraps, centred.
  Caption,  // Small and muted; wraps.
  Hint,     // Muted and centred: what an empty list says.

  // White with an outline, for buttons, chips, pictures and the sea. Centred.
  Banner,  // "Victory!"
  Title,   // On a ribbon.
  Button,
  Hud,
  HudSmall,
};

// The game's look. Lengths are in units of the 1080 x 1920 reference screen.
namespace Theme {

inline constexpr auto Ink = Engine::Color::Hex(0x2B2118);
inline constexpr auto Navy = Engine::Color::Hex(0x12324A);
inline constexpr auto Sea = Engine::Color::Hex(0x1F9BB8);
inline constexpr auto Paper = Engine::Color::Hex(0xFBF0D5);
inline constexpr auto Card = Engine::Color::Hex(0xF0DDB0);
inline constexpr auto Wood = Engine::Color::Hex(0x8A5632);
inline constexpr auto Gold = Engine::Color::Hex(0xFFC640);
inline constexpr auto Go = Engine::Color::Hex(0x4CB151);
inline constexpr auto Coral = Engine::Color::Hex(0xE5573F);

inline constexpr auto White = Engine::Colors::White;
inline constexpr auto MutedInk = Engine::Color::Hex(0x735A3A);
inline constexpr auto CardLip = Engine::Color::Hex(0xDBC28A);
inline constexpr auto Disabled = Engine::Color::Hex(0xA9A59C);
inline constexpr auto Lime = Engine::Color::Hex(0x8BDD6A);
// What cannot be paid: red, and deep enough to be read inside a white rim.
inline constexpr auto Short = Engine::Color::Hex(0xE00000);
inline constexpr auto Chip = Navy.WithAlpha(0.86f);
inline constexpr auto Dim = Engine::Color::Hex(0x081C2B, 0.72f);  // Over whatever is behind a window.

inline constexpr float TouchSize = 112;  // Nothing that can be tapped is smaller.
inline constexpr float SmallestText = 30;
inline constexpr float Gap = 24;
inline constexpr float SmallGap = 12;
inline constexpr float ScreenMargin = 28;
inline constexpr float Radius = 34;
inline constexpr float ButtonHeight = 128;
inline constexpr float LargeButtonHeight = 160;
inline constexpr float WindowWidth = 990;
inline constexpr float IconSize = 64;
inline constexpr float PictureSize = 184;

// A raised thing has a face and, under it, a darker lip.
struct Shades {
  Engine::Color Face;
  Engine::Color Lip;
};

Shades ShadesOf(Tone tone);
Shades ShadesOf(Engine::Color face);

// The colour, darkened as far as it takes to be read as text on paper.
Engine::Color AsInk(Engine::Color color);
// The colour, lightened as far as it takes to be read as text on navy.
Engine::Color AsLight(Engine::Color color);

Engine::Text::TextStyle TextStyleOf(Style style);

}  // namespace Theme
}  // namespace Brinehold
