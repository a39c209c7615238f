#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/ui/box.h"

namespace Engine {
class Texture;
}

namespace Engine::Ui {

class Batch;
struct Vertex;

// A corner radius that makes a circle or a pill of any box.
inline constexpr float FullyRound = 1e5f;

// A rounded rectangle, computed for each pixel and therefore sharp at any size.
struct ShapeStyle {
  Color Top{1, 1, 1, 1};
  Color Bottom = Top;
  float Radius = 0;
  float Border = 0;  // Drawn inside the box.
  Color BorderColor{0, 0, 0, 0};
  float Softness = 0;  // The edge fades over this distance to either side, as a shadow's does.
  float Sweep = 1;     // The share that is drawn, clockwise from the top.
};

struct PictureStyle {
  Color Tint{1, 1, 1, 1};
  float Radius = 0;
  float Sweep = 1;
};

// A letter from a distance field whose red channel is 0.5 on the letter's edge.
struct GlyphStyle {
  Color Tint{1, 1, 1, 1};
  float Swell = 0;     // Moves the edge outwards, in units of the field.
  float Softness = 0;  // In units of the field.
  float Slant = 0;     // How far the box's top is pushed to the right, as a share of its height.
};

// What a mask leaves visible, in pixels.
struct ClipArea {
  static constexpr float Far = 1e6f;

  Box Bounds{{-Far, -Far}, {Far, Far}};
  float Radius = 0;
};

// Turns what a graphic paints, in its own units, into quads of the batch. A `uv` box has at its Min
// the texture coordinate of the bottom left corner. Textures must last until the frame is drawn.
class Painter {
 public:
  // What the canvas around a graphic does to it.
  struct Surroundings {
    Mat4 ToWorld{1};
    ClipArea Clip;
    float Opacity = 1;
    bool IsGrey = false;
    std::optional<Color> Mark;  // In place of every colour but the opacity, to tell what is seen where.
  };

  Painter(Batch& batch, const Surroundings& surroundings) : _batch(batch), _surroundings(surroundings) {}

  void Shape(const Box& box, const ShapeStyle& style);
  void Picture(const Box& box, Texture& texture, const Box& uv, const PictureStyle& style);
  void Picture(const Box& box, Texture& texture, const Box& uv, Color tint) {
    Picture(box, texture, uv, PictureStyle{.Tint = tint});
  }
  void Glyph(const Box& box, Texture& texture, const Box& uv, const GlyphStyle& style);

 private:
  struct Quad;

  void Emit(const Quad& quad, Vertex& shared);

  Batch& _batch;
  const Surroundings& _surroundings;
};

}  // namespace Engine::Ui
