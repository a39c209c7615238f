#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/ui/box.h"

namespace Engine {
class Texture;
}

namespace Engine::Ui {

// What the fragment shader makes of a quad. Mirrored in shaders/ui.frag.
enum class QuadKind : uint8_t { Shape, Picture, PremultipliedPicture, Glyph };

// One corner of a quad, in the order of the inputs of shaders/ui.vert.
struct Vertex {
  using Bytes = std::array<uint8_t, 4>;

  Vec3 Position;  // In the world, which for a screen canvas means in pixels.
  Vec2 Uv;
  Vec2 FromCenter;  // In the graphic's own units, as are the next three.
  Vec2 HalfSize;
  float Radius;
  float Border;  // For a glyph, how far it swells.
  float Softness;
  float Sweep;
  float ClipRadius;
  Box Clip;
  Bytes Fill;
  Bytes BorderFill;
  QuadKind Kind;
  uint8_t TextureSlot;
  uint8_t Greyness;
  uint8_t Unused;
};

// The quads of a frame, in drawing order, grouped into as few draw calls as their textures allow.
// It keeps its memory from frame to frame.
class Batch {
 public:
  static constexpr int TextureSlots = 6;
  static constexpr int CornersPerQuad = 4;

  struct Call {
    int FirstQuad = 0;
    int QuadCount = 0;
    int TextureCount = 0;
    std::array<Texture*, TextureSlots> Textures{};
  };

  void Clear();

  // Appends a quad for the caller to fill, counter-clockwise from the bottom left, and tells in
  // which slot the texture will be bound. The texture may be null.
  std::span<Vertex, CornersPerQuad> AddQuad(Texture* texture, uint8_t& slot);

  const std::vector<Vertex>& Vertices() const { return _vertices; }
  const std::vector<Call>& Calls() const { return _calls; }
  int QuadCount() const { return static_cast<int>(_vertices.size()) / CornersPerQuad; }

 private:
  uint8_t SlotFor(Texture* texture);

  std::vector<Vertex> _vertices;
  std::vector<Call> _calls;
};

}  // namespace Engine::Ui
