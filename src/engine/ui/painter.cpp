/*
 * Turns shapes, pictures and letters into quads of the batch. Each public method drops what would
 * not show, fills one Vertex with what the four corners share and passes it to Emit with a Quad.
 * Emit adds the clip, opacity, greyness and mark of the surroundings and writes the corners in
 * world space. The batch and the surroundings are held by reference, so both must outlive the
 * painter.
 */
#include "engine/ui/painter.h"

#include <algorithm>

#include "engine/render/texture.h"
#include "engine/ui/batch.h"

namespace Engine::Ui {
namespace {

// Room around a rounded shape for its smoothed edge.
constexpr float EdgeRoom = 2;
constexpr uint8_t FullByte = 255;

Vertex::Bytes ToBytes(Color color, float opacity) {
  // Clamping comes first, since a float outside the byte's range has no defined conversion. Adding
  // 0.5 rounds to the nearest: 0.5 becomes 128.
  const auto toByte = [](float value) { return static_cast<uint8_t>(Clamp01(value) * FullByte + 0.5f); };
  return {toByte(color.R), toByte(color.G), toByte(color.B), toByte(color.A * opacity)};
}

float FittingRadius(const Box& box, float radius) {
  // FullyRound on a box of 80 by 20 comes down to 10, which makes a pill.
  return std::min(radius, std::min(box.Width(), box.Height()) / 2);
}

}  // namespace

// What differs between corners or sets the quad's place. Bottom follows Top unless given, so
// pictures and letters get one even colour; Source stays null for shapes.
struct Painter::Quad {
  Box Area;
  Texture* Source = nullptr;
  Box Uv{};
  Color Top;
  Color Bottom = Top;
  float Slant = 0;
};

void Painter::Shape(const Box& box, const ShapeStyle& style) {
  const bool isInvisible = style.Top.A <= 0 && style.Bottom.A <= 0 && style.Border <= 0;
  if (box.IsEmpty() || isInvisible || style.Sweep <= 0) return;
  Vertex shared{};
  shared.Kind = QuadKind::Shape;
  shared.HalfSize = box.Size() / 2.0f;
  shared.Radius = FittingRadius(box, style.Radius);
  shared.Border = style.Border;
  shared.BorderFill = ToBytes(style.BorderColor, _surroundings.Opacity);
  shared.Softness = style.Softness;
  shared.Sweep = style.Sweep;
  const bool isCrispSquare = style.Radius <= 0 && style.Softness <= 0;
  // Only the quad grows. HalfSize keeps the true size, so the extra room holds the fading edge and
  // not a larger shape.
  const Box area = isCrispSquare ? box : box.Expanded(EdgeRoom + style.Softness);
  Emit({.Area = area, .Top = style.Top, .Bottom = style.Bottom}, shared);
}

void Painter::Picture(const Box& box, Texture& texture, const Box& uv, const PictureStyle& style) {
  if (box.IsEmpty() || style.Tint.A <= 0 || style.Sweep <= 0) return;
  Vertex shared{};
  shared.Kind = texture.IsBottomUp() ? QuadKind::PremultipliedPicture : QuadKind::Picture;
  shared.HalfSize = box.Size() / 2.0f;
  shared.Radius = FittingRadius(box, style.Radius);
  shared.Sweep = style.Sweep;
  Emit({.Area = box, .Source = &texture, .Uv = uv, .Top = style.Tint}, shared);
}

void Painter::Glyph(const Box& box, Texture& texture, const Box& uv, const GlyphStyle& style) {
  if (style.Tint.A <= 0) return;
  Vertex shared{};
  shared.Kind = QuadKind::Glyph;
  // The border field carries the swell for letters.
  shared.Border = style.Swell;
  shared.Softness = style.Softness;
  Emit({.Area = box, .Source = &texture, .Uv = uv, .Top = style.Tint, .Slant = style.Slant}, shared);
}

void Painter::Emit(const Quad& quad, Vertex& shared) {
  static const Vec2 Corners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  shared.Clip = _surroundings.Clip.Bounds;
  shared.ClipRadius = _surroundings.Clip.Radius;
  shared.Greyness = _surroundings.IsGrey ? FullByte : 0;

  const Mat4& toWorld = _surroundings.ToWorld;
  const Vec2 size = quad.Area.Size();
  const Vec3 origin{toWorld * Vec4{quad.Area.Min, 0, 1}};
  const Vec3 across = Vec3{toWorld[0]} * size.x;
  // Leaning the up vector moves the top and leaves the bottom in place: slant 0.2 on a height of
  // 10 shifts the top by 2.
  const Vec3 up = (Vec3{toWorld[1]} + Vec3{toWorld[0]} * quad.Slant) * size.y;
  const auto marked = [&](Color color) {
    return _surroundings.Mark ? _surroundings.Mark->WithAlpha(color.A) : color;
  };
  const Vertex::Bytes top = ToBytes(marked(quad.Top), _surroundings.Opacity);
  const Vertex::Bytes bottom = ToBytes(marked(quad.Bottom), _surroundings.Opacity);
  if (_surroundings.Mark) {
    const Vertex::Bytes mark = ToBytes(*_surroundings.Mark, 1);
    // Three bytes only, so the border keeps its own alpha under the mark.
    std::copy_n(mark.begin(), 3, shared.BorderFill.begin());
  }

  const auto vertices = _batch.AddQuad(quad.Source, shared.TextureSlot);
  for (size_t i = 0; i < vertices.size(); ++i) {
    const Vec2 corner = Corners[i];
    // Each corner starts as a copy, so whatever all four share must be in `shared` before this
    // loop.
    Vertex& vertex = vertices[i] = shared;
    vertex.Position = origin + across * corner.x + up * corner.y;
    vertex.Uv = quad.Uv.At(corner);
    // Measured on the grown area: a box 100 wide with 2 of edge room runs from -52 to 52, against
    // a HalfSize of 50.
    vertex.FromCenter = (corner - 0.5f) * size;
    vertex.Fill = corner.y > 0 ? top : bottom;
  }
}

}  // namespace Engine::Ui
