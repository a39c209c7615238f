#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"

namespace Engine {

class Texture;

// How a surface looks. It is shared: a change shows at once on everything drawn with it.
struct Material {
  enum class Kind {
    Opaque,       // Casts shadows. Drawn as Transparent while its colour's alpha is below 1.
    Decal,        // A see-through mark lying on the ground or the water.
    Transparent,  // Sorted from back to front.
  };

  static std::shared_ptr<Material> Lit(Color paint);
  // An unlit decal: a target ring, a marked hexagon.
  static std::shared_ptr<Material> Mark(Color paint, int order = 0);

  std::string Name;
  Color Paint{1, 1, 1, 1};  // Multiplies the vertex colours and the picture.
  std::shared_ptr<Texture> Picture;
  Kind Drawn = Kind::Opaque;
  int Order = 0;           // Among decals or transparent things, a higher order is drawn later.
  float Glow = 0;          // 1 shows the colour as it is, whatever the light.
  float Translucency = 0;  // 1 lets the sun through, as a sail does.
  bool IsTwoSided = true;
};

inline std::shared_ptr<Material> Material::Lit(Color paint) {
  return std::make_shared<Material>(Material{.Paint = paint});
}

inline std::shared_ptr<Material> Material::Mark(Color paint, int order) {
  return std::make_shared<Material>(
      Material{.Paint = paint, .Drawn = Kind::Decal, .Order = order, .Glow = 1});
}

}  // namespace Engine
