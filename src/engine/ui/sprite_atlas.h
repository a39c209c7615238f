#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/scene/system.h"
#include "engine/ui/box.h"
#include "engine/ui/sprite.h"

namespace Engine {
class Texture;
}

namespace Engine::Ui {

class AtlasPage;

// Where a sprite's pixels are.
struct SpriteFrame {
  // The largest box of the picture's shape in the middle of `room`.
  Box FittedInto(const Box& room) const;

  std::shared_ptr<Texture> Page;
  Box Uv;     // Min is the texture coordinate of the bottom left corner.
  Vec2 Size;  // In pixels.
};

// Finds sprites in the bundle's pictures/ folder. Small ones are packed into shared pages as they are first
// asked for, so that a screen draws from one or two textures; large ones get a texture each.
class SpriteAtlas final : public System {
 public:
  static constexpr int LargestPackedSide = 256;

  // Null for the empty sprite, and for a missing or damaged picture, which is logged once. A frame lasts as
  // long as the world.
  const SpriteFrame* Find(const Sprite& sprite);

 private:
  std::optional<SpriteFrame> Load(const std::string& address);

  std::unordered_map<std::string, std::optional<SpriteFrame>> _frames;
  std::shared_ptr<AtlasPage> _openPage;
};

}  // namespace Engine::Ui
