#include "engine/render/passes/part_table.h"

#include <GLES3/gl3.h>

#include "engine/render/gl_texture.h"
#include "engine/render/passes/shared_uniforms.h"

namespace Engine {
namespace {

constexpr int TexelsPerPart = 6;
static_assert(sizeof(PartRecord) == TexelsPerPart * sizeof(Vec4), "mesh.vert must agree");

}  // namespace

void PartTable::Upload(const DrawList& list) {
  if (list.Parts().empty()) return;
  if (!_texture) {
    Gpu::CreateTexture(_texture, TextureUnit::Parts, {});
    // Floats cannot be filtered.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    _rows = 0;
  }
  Gpu::ChangeTexture(TextureUnit::Parts, _texture.Name());
  const int rows = static_cast<int>(list.Parts().size()) / DrawList::PartsPerRow;
  constexpr int width = DrawList::PartsPerRow * TexelsPerPart;
  // Making the storage anew each frame costs more than filling it, so it only grows, with room to spare.
  if (rows > _rows) {
    _rows = rows + rows / 2;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, width, _rows, 0, GL_RGBA, GL_FLOAT, nullptr);
  }
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, rows, GL_RGBA, GL_FLOAT, list.Parts().data());
}

void PartRun::Add(const DrawBatch& batch) {
  Mesh& mesh = *batch.State.Shape;
  const int instances = batch.Count / mesh.PartCount();
  const glm::ivec2 parts(batch.First, mesh.PartCount());
  if (const auto indices = mesh.PoolRange(instances)) {
    _parts.at(_count) = parts;
    _indices.at(_count) = *indices;
    if (++_count == Gpu::DrawnAtOnce()) Flush();
    return;
  }
  // A mesh with a vertex array of its own.
  Flush();
  _program.Set("uParts", TextureUnit::Parts);
  _program.Set("uPartRanges", std::span(&parts, 1));
  mesh.Draw(instances);
}

void PartRun::Flush() {
  if (_count == 0) return;
  _program.Set("uParts", TextureUnit::Parts);
  // One call each: every call reaches into the page, where it costs more than the drawing.
  _program.Set("uPartRanges", std::span(_parts).first(_count));
  MeshPool::Shared().Draw(std::span(_indices).first(_count));
  _count = 0;
}

}  // namespace Engine
