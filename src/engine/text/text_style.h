#pragma once

#include <cmath>

#include "engine/core/math.h"

namespace Engine::Text {

struct StyleSheet;

// A letter that one face lacks is taken from the next.
enum class Face { Title, Body, Fallback };

enum class Alignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

// As the eye sees it, from 0 to 1.
inline float Brightness(Color color) { return 0.299f * color.R + 0.587f * color.G + 0.114f * color.B; }

// As the measure of legible text has it, from 0 for black to 1 for white. Two colours read well together when
// the greater plus a twentieth is 4.5 times the smaller plus a twentieth, or 3 times for large letters.
inline float Luminance(Color color) {
  const auto linear = [](float value) {
    return value <= 0.04045f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
  };
  return 0.2126f * linear(color.R) + 0.7152f * linear(color.G) + 0.0722f * linear(color.B);
}

// How a label sets its text. Sizes are in canvas units; outlines and shadows in ems, so that they scale.
struct TextStyle {
  Face Typeface = Face::Body;
  float Size = 40;
  // Above zero, text that does not fit shrinks as far as this, and then ends in an ellipsis.
  float MinSize = 0;
  // Above zero, what needs more lines ends in an ellipsis.
  int MaxLines = 0;
  float LineHeight = 1.25f;
  Alignment Align = Alignment::Left;
  VerticalAlignment VerticalAlign = VerticalAlignment::Middle;

  Color Tint{1, 1, 1, 1};
  Color OutlineColor{0, 0, 0, 1};
  float Outline = 0;     // At most 0.15.
  float ShadowDrop = 0;  // A copy of the outline, this far below.
  // For text on a light ground: only letters that are too bright to be read there get the outline,
  // in a deep shade of their own colour.
  bool OutlinesOnlyBrightLetters = false;

  const StyleSheet* Sheet = nullptr;  // Must outlive the label.
};

}  // namespace Engine::Text
