#pragma once

#include <limits>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/font_library.h"
#include "engine/text/markup.h"
#include "engine/text/text_style.h"

namespace Engine::Text {

// A letter or an inline picture in its place.
struct PlacedLetter {
  const Glyph* Letter;  // Null for a picture.
  size_t RunIndex;
  Vec2 Pen;    // On the baseline, from the top left corner of the room, y up.
  float Size;  // Of an em.
};

struct Arrangement {
  std::vector<PlacedLetter> Letters;  // Without the blanks.
  float FontSize = 0;                 // Below the style's if the text had to shrink.
  int LineCount = 0;
  bool IsCut = false;  // The text ends early, in an ellipsis.
};

// Text with its glyphs chosen and kerned, ready to be broken into lines of any width.
class Paragraph {
 public:
  static constexpr float Unlimited = std::numeric_limits<float>::infinity();

  // Where an inline picture lies, in ems from the pen.
  static constexpr Vec2 PictureMin{0.04f, -0.23f};
  static constexpr Vec2 PictureMax{1.2f, 0.93f};

  Paragraph() = default;
  Paragraph(std::vector<Run> runs, const TextStyle& style, const FontLibrary& fonts);

  const std::vector<Run>& Runs() const { return _runs; }

  // The width when only the text's own line breaks are used, blanks at the ends of lines included.
  float NaturalWidth() const;
  float HeightAt(float width) const;

  // Wraps, shrinks, cuts and aligns the text as its style says.
  Arrangement Arrange(Vec2 room) const;

 private:
  // Lengths from here on are in ems of the label's font size.
  struct Cell {
    char32_t Code;
    const Glyph* Letter;
    size_t RunIndex;
    float Scale;
    float Kerning;  // Towards the cell before; not used at the start of a line.
    float Advance;
  };

  struct Line {
    size_t Begin;
    size_t End;
    bool SplitsAWord = false;
  };

  void Append(size_t runIndex, const FontLibrary& fonts);
  std::vector<Line> Break(float width) const;
  Line TakeLine(size_t begin, float width, size_t& next) const;
  float WidthOf(const Line& line) const;
  float ScaleOf(const Line& line) const;
  float HeightOf(const std::vector<Line>& lines) const;
  size_t CountLinesThatFit(const std::vector<Line>& lines, float height) const;
  float ChooseFontSize(Vec2 room) const;
  Line ShortenForEllipsis(size_t begin, float width) const;

  std::vector<Run> _runs;
  std::vector<Cell> _cells;
  TextStyle _style;
  const Glyph* _ellipsis = nullptr;
  float _capHeight = 0;
};

}  // namespace Engine::Text
