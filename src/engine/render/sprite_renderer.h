#pragma once

#include <memory>

#include "engine/render/drawable.h"
#include "engine/render/effect_shape.h"

namespace Engine {

class Texture;

// A flat, unlit picture or shape in the world, centred on its object: a marker, a lamp's glow.
class SpriteRenderer : public Drawable {
 public:
  void Submit(DrawList& list) override;

  EffectShape Shape = EffectShape::Square;
  std::shared_ptr<Texture> Picture;
  Vec2 UvMin{0};  // The picture's top left.
  Vec2 UvMax{1};
  Vec2 Size{1};  // Metres, before the object's scale.
  Color Tint = Colors::White;
  float Radiance = 0;       // 0 covers what lies behind, 1 only adds light to it.
  bool FacesCamera = true;  // Otherwise it lies in the object's XY plane.
  int Order = 0;            // Higher is drawn later, whatever the distance.
};

}  // namespace Engine
