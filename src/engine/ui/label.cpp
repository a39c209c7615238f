/*
 * Turns a string into shaped runs, arranges them in a box and paints the letters in up to three
 * passes. Work is kept in two caches: the paragraph, made from text and style, and the
 * arrangement, which also depends on the room. The setters here drop both through Invalidate, and
 * the next measuring or painting rebuilds what it needs. Paint has to fill both before PaintPass,
 * which reads them unchecked. It also keeps the corner it painted at, from which LetterLooks works
 * out the letters' boxes.
 */
#include "engine/ui/label.h"

#include "engine/scene/world.h"
#include "engine/text/utf8.h"
#include "engine/ui/painter.h"
#include "engine/ui/sprite_atlas.h"

namespace Engine::Ui {
namespace {

constexpr float BoldSwell = 0.016f;  // Ems.
constexpr float ItalicSlant = 0.2f;
// Letters above this brightness do not stand out from a light ground.
constexpr float BrightLetter = 0.56f;
// The brightness an outline is brought down to: a fill of brightness 0.8 is multiplied by 0.2 /
// 0.8 = 0.25.
constexpr float DeepShade = 0.2f;

}  // namespace

Label::Label(const Text::TextStyle& style, std::string_view markup) : _text(markup), _style(style) {
  // Painting takes its colour from GetColor, not from the style, so the tint has to be copied here
  // and in SetStyle.
  SetColor(style.Tint);
  SetHitTarget(false);
}

void Label::Assign(std::string_view text, bool isLiteral) {
  // The flag counts too, because the same characters can give other runs once they are literal.
  if (text == _text && isLiteral == _isLiteral) return;
  _text = text;
  _isLiteral = isLiteral;
  Invalidate();
}

void Label::SetStyle(const Text::TextStyle& style) {
  _style = style;
  SetColor(style.Tint);
  Invalidate();
}

void Label::SetAlignment(Text::Alignment alignment) {
  _style.Align = alignment;
  Invalidate();
}

void Label::SetFontSize(float size) {
  _style.Size = size;
  Invalidate();
}

void Label::SetMaxLines(int lines) {
  _style.MaxLines = lines;
  Invalidate();
}

void Label::Invalidate() {
  // The two go together: letters name their runs by index into the paragraph, so an old
  // arrangement must not meet a new one. References handed out by ArrangedIn end here.
  _paragraph.reset();
  _arrangement.reset();
  InvalidateLayout();
}

const Text::Paragraph& Label::Shaped() {
  if (!_paragraph) {
    static const Text::StyleSheet noNames;
    std::vector<Text::Run> runs = _isLiteral
                                      ? std::vector{Text::Run{{}, Text::DecodeUtf8(_text)}}
                                      : Text::ParseMarkup(_text, _style.Sheet ? *_style.Sheet : noNames);
    _paragraph.emplace(std::move(runs), _style, World::Get<Text::FontLibrary>());
  }
  return *_paragraph;
}

const Text::Arrangement& Label::ArrangedIn(Vec2 room) {
  // Only the last room is kept. Asking for another size replaces the arrangement that LetterLooks
  // reads.
  if (!_arrangement || room != _arrangedRoom) {
    _arrangement = Shaped().Arrange(room);
    _arrangedRoom = room;
  }
  return *_arrangement;
}

// Measuring uses the paragraph alone, so a layout can try several widths without losing the
// arrangement.
float Label::PreferredWidth() { return Shaped().NaturalWidth(); }

float Label::PreferredHeight(float width) { return Shaped().HeightAt(width); }

std::string Label::VisibleText() const { return _isLiteral ? _text : Text::PlainText(_text); }

void Label::Paint(Painter& painter, const Box& box) {
  ArrangedIn(box.Size());
  const Vec2 topLeft = box.At({0, 1});
  _paintedTopLeft = topLeft;
  if (_style.ShadowDrop > 0) PaintPass(painter, topLeft, Pass::Shadow);
  if (_style.Outline > 0) PaintPass(painter, topLeft, Pass::Outline);
  PaintPass(painter, topLeft, Pass::Fill);
}

// All outlines go down before any letter does, or they would eat into their neighbours.
void Label::PaintPass(Painter& painter, Vec2 topLeft, Pass pass) {
  const auto& fonts = World::Get<Text::FontLibrary>();
  // Without an atlas nothing is painted, not even the pictures.
  if (!fonts.Atlas()) return;
  // Turns ems into the field units that Swell is in: at 8 units per em, bold adds 0.016 * 8 =
  // 0.128.
  const float fieldPerEm = fonts.GetFont(_style.Typeface).FieldPerEm();
  const Color own = GetColor();

  for (const Text::PlacedLetter& placed : _arrangement->Letters) {
    const Text::Run& run = _paragraph->Runs()[placed.RunIndex];
    Vec2 pen = topLeft + placed.Pen;
    if (!placed.Letter) {
      const SpriteFrame* frame = pass == Pass::Fill ? World::Get<SpriteAtlas>().Find(run.Picture) : nullptr;
      if (!frame) continue;
      const Box room{pen + Text::Paragraph::PictureMin * placed.Size,
                     pen + Text::Paragraph::PictureMax * placed.Size};
      // White keeps the picture's own colours; it only fades with the label.
      painter.Picture(frame->FittedInto(room), *frame->Page, frame->Uv, Colors::White.WithAlpha(own.A));
      continue;
    }

    GlyphStyle style{.Tint = FillOf(run),
                     .Swell = run.Look.Bold ? BoldSwell * fieldPerEm : 0,
                     .Slant = run.Look.Italic ? ItalicSlant : 0};
    const std::optional<Color> outline = OutlineFor(style.Tint);
    if (!outline && pass != Pass::Fill) continue;
    // Bold keeps the colour of a bright letter visible inside its outline.
    if (_style.OutlinesOnlyBrightLetters && outline) style.Swell = BoldSwell * fieldPerEm;
    if (pass != Pass::Fill) {
      style.Tint = outline->WithAlpha(outline->A * style.Tint.A);
      // Added to the bold swell, so the outline reaches equally far beyond bold and plain letters.
      style.Swell += _style.Outline * fieldPerEm;
    }
    if (pass == Pass::Shadow) pen.y -= _style.ShadowDrop * placed.Size;

    const Text::Glyph& glyph = *placed.Letter;
    // The painter slants from the box's bottom, not from the pen. With Min.y -0.25, size 40 and
    // slant 0.2, the box moves 2 to the left, and the slant brings it back by 2 at the pen's
    // height.
    pen.x += style.Slant * glyph.Min.y * placed.Size;  // A slanted letter still stands on the pen.
    // The painter wants the bottom left corner as Min, so the two Y values change places.
    const Box uv{{glyph.UvTopLeft.x, glyph.UvBottomRight.y}, {glyph.UvBottomRight.x, glyph.UvTopLeft.y}};
    painter.Glyph({pen + glyph.Min * placed.Size, pen + glyph.Max * placed.Size}, *fonts.Atlas(), uv, style);
  }
}

Color Label::FillOf(const Text::Run& run) const {
  const Color own = GetColor();
  // The alphas multiply, so coloured runs fade with the label: 0.5 in a label at 0.5 gives 0.25.
  return run.Look.Tint ? run.Look.Tint->WithAlpha(run.Look.Tint->A * own.A) : own;
}

std::optional<Color> Label::OutlineFor(Color fill) const {
  if (!_style.OutlinesOnlyBrightLetters) return _style.OutlineColor;
  const float brightness = Text::Brightness(fill);
  if (brightness < BrightLetter) return std::nullopt;
  // A deep shade of the letter's own colour is gentler than black.
  return (fill * (DeepShade / brightness)).WithAlpha(1);
}

std::vector<Label::LetterLook> Label::LetterLooks() const {
  std::vector<LetterLook> looks;
  // Empty before the first arrangement and after each Invalidate, until the text is arranged
  // again.
  if (!_arrangement || !_paragraph) return looks;
  for (const Text::PlacedLetter& placed : _arrangement->Letters) {
    if (!placed.Letter) continue;
    const Text::Run& run = _paragraph->Runs()[placed.RunIndex];
    const Vec2 pen = _paintedTopLeft + placed.Pen;
    const Text::Glyph& glyph = *placed.Letter;
    const Color fill = FillOf(run);
    looks.push_back({{pen + glyph.Min * placed.Size, pen + glyph.Max * placed.Size},
                     fill,
                     _style.Outline > 0 ? OutlineFor(fill) : std::nullopt});
  }
  return looks;
}

}  // namespace Engine::Ui
