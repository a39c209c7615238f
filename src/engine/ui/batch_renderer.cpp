#include "engine/ui/batch_renderer.h"

#include <cstddef>

namespace Engine::Ui {
namespace {

constexpr std::array<uint32_t, 6> QuadIndices{0, 1, 2, 0, 2, 3};
constexpr int IndicesPerQuad = QuadIndices.size();
// Units past those of the scene's passes, so that neither binds its textures again each frame after the
// other. A fragment shader is sure of 16.
constexpr int FirstUnit = 8;
static_assert(FirstUnit + Batch::TextureSlots <= 16);
constexpr std::array<std::string_view, Batch::TextureSlots> Samplers{"texture0", "texture1", "texture2",
                                                                     "texture3", "texture4", "texture5"};

// Neighbouring fields of the vertex travel together.
std::vector<VertexAttribute> Attributes() {
  using Type = VertexAttribute::Type;
  return {{3, Type::Float, offsetof(Vertex, Position)},      {4, Type::Float, offsetof(Vertex, Uv)},
          {4, Type::Float, offsetof(Vertex, HalfSize)},      {3, Type::Float, offsetof(Vertex, Softness)},
          {4, Type::Float, offsetof(Vertex, Clip)},          {4, Type::UnitByte, offsetof(Vertex, Fill)},
          {4, Type::UnitByte, offsetof(Vertex, BorderFill)}, {4, Type::UnitByte, offsetof(Vertex, Kind)}};
}

}  // namespace

BatchRenderer::BatchRenderer() : _vertices(Attributes(), sizeof(Vertex)), _blank(Pixels{1, 1}) {}

void BatchRenderer::Draw(const Batch& batch, const Mat4& viewProjection) {
  if (batch.Calls().empty() || !_program.Use()) return;
  Gpu::SetState({.Blend = Gpu::Blending::Premultiplied});
  _program.Set("viewProjection", viewProjection);
  for (int slot = 0; slot < Batch::TextureSlots; ++slot) _program.Set(Samplers[slot], FirstUnit + slot);
  _vertices.Upload(batch.Vertices(), IndicesFor(batch.QuadCount()));

  for (const Batch::Call& call : batch.Calls()) {
    for (int slot = 0; slot < Batch::TextureSlots; ++slot) {
      (slot < call.TextureCount ? *call.Textures[slot] : _blank).Bind(FirstUnit + slot);
    }
    _vertices.Draw(call.FirstQuad * IndicesPerQuad, call.QuadCount * IndicesPerQuad);
  }
}

std::span<const uint32_t> BatchRenderer::IndicesFor(int quads) {
  for (int quad = static_cast<int>(_indices.size()) / IndicesPerQuad; quad < quads; ++quad) {
    for (const uint32_t corner : QuadIndices) _indices.push_back(quad * Batch::CornersPerQuad + corner);
  }
  // All of them, so that the same list is uploaded each frame, and so is left out.
  return _indices;
}

}  // namespace Engine::Ui
