/*
 * Text becomes a flat row of cells once, in the constructor, and is then broken into lines afresh
 * for the width in question. Cells are measured in ems of the label's font size, so trying another
 * size means dividing the room by it, without going back to the fonts. Arrange chooses a size,
 * breaks the text, counts the lines that fit, cuts with an ellipsis if need be, and places the
 * letters, turning ems back into canvas units as it does so.
 */
#include "engine/text/paragraph.h"

#include <algorithm>

#include "engine/text/utf8.h"

namespace Engine::Text {
namespace {

constexpr char32_t PictureCode = U'\uFFFC';
constexpr float BoldTracking = 0.025f;
constexpr float ShrinkStep = 0.95f;

// In ems. Text that is given just the room that it asked for must fit in spite of rounding.
constexpr float Tolerance = 0.01f;

bool IsDigit(char32_t code) { return code >= U'0' && code <= U'9'; }

// The share of the spare room that goes before the text.
float LeadingShare(Alignment alignment) {
  return alignment == Alignment::Left ? 0 : alignment == Alignment::Center ? 0.5f : 1;
}

float LeadingShare(VerticalAlignment alignment) {
  return alignment == VerticalAlignment::Top ? 0 : alignment == VerticalAlignment::Middle ? 0.5f : 1;
}

}  // namespace

Paragraph::Paragraph(std::vector<Run> runs, const TextStyle& style, const FontLibrary& fonts)
    : _runs(std::move(runs)),
      _style(style),
      _ellipsis(fonts.Find(style.Typeface, U'…').Letter),
      _capHeight(fonts.GetFont(style.Typeface).CapHeight()) {
  for (size_t index = 0; index < _runs.size(); ++index) Append(index, fonts);
}

void Paragraph::Append(size_t runIndex, const FontLibrary& fonts) {
  const Run& run = _runs[runIndex];
  const float scale = run.Look.Scale;
  if (run.Picture) {
    // The advance adds a right margin equal to the left one: 0.04 + 1.2 makes 1.24 ems at scale 1.
    _cells.push_back({PictureCode, nullptr, runIndex, scale, 0, (PictureMin.x + PictureMax.x) * scale});
  }
  for (char32_t code : run.Letters) {
    if (code == U'\n') _cells.push_back({code, nullptr, runIndex, scale, 0, 0});
    if (code == U'\t') code = U' ';
    if (IsInvisible(code)) continue;
    if (run.Look.Uppercase) code = ToUpper(code);

    FontLibrary::Match match = fonts.Find(_style.Typeface, code);
    // The cell keeps the original code even when it shows the replacement, so line breaks still go
    // by the real text. A letter with neither glyph gets no cell.
    if (!match.Letter) match = fonts.Find(_style.Typeface, ReplacementCharacter);
    if (!match.Letter) continue;
    const float kerning = _cells.empty() ? 0 : match.Typeface->Kerning(_cells.back().Code, code);
    const float advance = match.Letter->Advance + (run.Look.Bold ? BoldTracking : 0);
    _cells.push_back({code, match.Letter, runIndex, scale, kerning * scale, advance * scale});
  }
}

// `next` receives the cell that the following line starts with.
Paragraph::Line Paragraph::TakeLine(size_t begin, float width, size_t& next) const {
  // "1 250" and a price's picture and amount stay together.
  const auto mayBreakAfter = [&](size_t index) {
    if (index == begin || index + 1 == _cells.size()) return false;
    const char32_t before = _cells[index - 1].Code;
    const char32_t code = _cells[index].Code;
    if (IsDigit(_cells[index + 1].Code) && (IsDigit(before) || before == PictureCode)) return false;
    return code == U' ' || (code == U'-' && before != U' ');
  };

  float used = 0;
  size_t lastBreak = begin;
  for (size_t index = begin; index < _cells.size(); ++index) {
    const Cell& cell = _cells[index];
    // The newline belongs to no line, and one at the very end of the text opens no empty line
    // after it.
    if (cell.Code == U'\n') {
      next = index + 1;
      return {begin, index};
    }
    used += (index > begin ? cell.Kerning : 0) + cell.Advance;
    // A space may hang over the edge, since Arrange drops it at the end of a line. The first cell
    // is taken however narrow the room is; without that, Break would never move on.
    if (used > width + Tolerance && index > begin && cell.Code != U' ') {
      next = lastBreak > begin ? lastBreak : index;
      return {begin, next, lastBreak == begin};
    }
    if (mayBreakAfter(index)) lastBreak = index + 1;
  }
  next = _cells.size();
  return {begin, next};
}

// Empty text has one empty line, so that a label keeps its height until it is filled.
std::vector<Paragraph::Line> Paragraph::Break(float width) const {
  std::vector<Line> lines;
  size_t next = 0;
  do {
    lines.push_back(TakeLine(next, width, next));
  } while (next < _cells.size());
  return lines;
}

// Leaves out the first cell's kerning just as TakeLine does, so that a line measures the same as
// when it was broken.
float Paragraph::WidthOf(const Line& line) const {
  float width = 0;
  for (size_t index = line.Begin; index < line.End; ++index) {
    width += (index > line.Begin ? _cells[index].Kerning : 0) + _cells[index].Advance;
  }
  return width;
}

float Paragraph::ScaleOf(const Line& line) const {
  float scale = line.Begin == line.End ? 1 : 0;
  for (size_t index = line.Begin; index < line.End; ++index) scale = std::max(scale, _cells[index].Scale);
  return scale;
}

float Paragraph::HeightOf(const std::vector<Line>& lines) const {
  float height = 0;
  for (const Line& line : lines) height += ScaleOf(line) * _style.LineHeight;
  return height;
}

// The first line is always shown, and only text that may shrink is held to a height.
size_t Paragraph::CountLinesThatFit(const std::vector<Line>& lines, float height) const {
  const size_t most = _style.MaxLines > 0 ? std::min<size_t>(_style.MaxLines, lines.size()) : lines.size();
  if (_style.MinSize <= 0) return most;
  // With lines of 1.25 ems and a height of 2.6, what remains is 1.35, then 0.1, then -1.15, so two
  // lines fit.
  for (size_t count = 0; count < most; ++count) {
    height -= ScaleOf(lines[count]) * _style.LineHeight;
    if (count > 0 && height < -Tolerance) return count;
  }
  return most;
}

// Lines are broken again for each size, as smaller letters get more ems to a line. From 40 with a
// minimum of 30, the sizes tried are about 40, 38, 36.1, 34.3, 32.6 and 31. After that 30 is
// returned untested, and Arrange cuts what is still too much.
float Paragraph::ChooseFontSize(Vec2 room) const {
  if (_style.MinSize <= 0 || _style.MinSize >= _style.Size) return _style.Size;
  for (float size = _style.Size; size > _style.MinSize; size *= ShrinkStep) {
    const std::vector<Line> lines = Break(room.x / size);
    const bool splitsAWord =
        std::any_of(lines.begin(), lines.end(), [](Line line) { return line.SplitsAWord; });
    if (!splitsAWord && CountLinesThatFit(lines, room.y / size) == lines.size()) return size;
  }
  return _style.MinSize;
}

// As much of the text from `begin` as leaves room for an ellipsis, without regard to words.
Paragraph::Line Paragraph::ShortenForEllipsis(size_t begin, float width) const {
  // The line may run on past its old end: "The old" with "lighthouse" on the next line can become
  // "The old lig…". It is empty if not even one letter fits beside the ellipsis.
  Line line{begin, begin};
  float used = 0;
  for (; line.End < _cells.size() && _cells[line.End].Code != U'\n'; ++line.End) {
    const Cell& cell = _cells[line.End];
    used += (line.End > begin ? cell.Kerning : 0) + cell.Advance;
    if (used + _ellipsis->Advance * cell.Scale > width) break;
  }
  return line;
}

float Paragraph::NaturalWidth() const {
  float width = 0;
  for (const Line& line : Break(Unlimited)) width = std::max(width, WidthOf(line));
  return width * _style.Size;
}

float Paragraph::HeightAt(float width) const {
  std::vector<Line> lines = Break(width / _style.Size);
  lines.resize(CountLinesThatFit(lines, Unlimited));
  return HeightOf(lines) * _style.Size;
}

Arrangement Paragraph::Arrange(Vec2 room) const {
  Arrangement result;
  const float size = result.FontSize = ChooseFontSize(room);
  const Vec2 roomInEms = room / size;
  std::vector<Line> lines = Break(roomInEms.x);
  const size_t shown = CountLinesThatFit(lines, roomInEms.y);
  result.IsCut = shown < lines.size() && _ellipsis;
  result.LineCount = static_cast<int>(shown);
  result.Letters.reserve(_cells.size());
  lines.resize(shown);
  if (result.IsCut) lines.back() = ShortenForEllipsis(lines.back().Begin, roomInEms.x);

  // With y up, the top is at or below 0 while the text fits: one line of 1.25 ems in the middle of
  // 4 starts at -1.375.
  float top = -(roomInEms.y - HeightOf(lines)) * LeadingShare(_style.VerticalAlign);
  for (Line& line : lines) {
    // Taken before the blanks at the end go, to match the height that HeightOf has already
    // counted.
    const float scale = ScaleOf(line);
    while (line.End > line.Begin && _cells[line.End - 1].Code == U' ') --line.End;
    // If no letter is left, the line's first cell still lends the ellipsis its run and scale. That
    // cell exists, because a cut line has text after it.
    const Cell* beforeEllipsis =
        result.IsCut && &line == &lines.back() ? &_cells[std::max(line.End, line.Begin + 1) - 1] : nullptr;
    const float width = WidthOf(line) + (beforeEllipsis ? _ellipsis->Advance * beforeEllipsis->Scale : 0);

    // Capitals are centred on the line, so that a caption sits in the middle of its button.
    Vec2 pen{(roomInEms.x - width) * LeadingShare(_style.Align),
             top - (_style.LineHeight + _capHeight) * scale / 2};
    for (size_t index = line.Begin; index < line.End; ++index) {
      const Cell& cell = _cells[index];
      if (index > line.Begin) pen.x += cell.Kerning;
      // A cell without a glyph is a picture here, as newlines stay outside the lines. Blanks just
      // move the pen.
      if (!cell.Letter || !cell.Letter->IsBlank()) {
        result.Letters.push_back({cell.Letter, cell.RunIndex, pen * size, cell.Scale * size});
      }
      pen.x += cell.Advance;
    }
    if (beforeEllipsis) {
      result.Letters.push_back(
          {_ellipsis, beforeEllipsis->RunIndex, pen * size, beforeEllipsis->Scale * size});
    }
    top -= _style.LineHeight * scale;
  }
  return result;
}

}  // namespace Engine::Text
