#pragma once

#include <memory>

#include "engine/render/drawable.h"

namespace Engine {

class Texture;

// Lines that show through the water, such as the streets of a town.
struct SeaChart {
  // A square. Red is how much of a texel is line; a soft edge is drawn sharp and smooth where red is one
  // half. It fades out towards its own edges. Mipmaps keep distant lines calm.
  std::shared_ptr<Texture> Picture;
  Vec2 NorthWest{0};   // Where the picture's top left corner lies (x, z).
  Vec2 TopEdge{1, 0};  // From there to the top right corner.
  float Opacity = 0.22f;
};

// The sea: endless, at height 0 wherever its object is, and hiding all below it. Shore and Wake mark it.
// The waves keep their size on screen, so it looks right from a deck and from a map's height.
class Water : public Drawable {
 public:
  void Submit(DrawList& list) override;

  Color Deep = Color::Hex(0x147FAB);
  Color Far = Color::Hex(0x43BDD0);
  Color Shallow = Color::Hex(0x5FDDD3);
  SeaChart Chart;
  // Added to a position (x, z) to find its waves. When the scene's origin moves, add the new origin's old
  // position to this, and the waves stay where they were.
  Vec2 PatternOrigin{0};
};

}  // namespace Engine
