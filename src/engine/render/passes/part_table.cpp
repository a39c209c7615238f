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

void PartTable::Draw(ShaderProgram& program, const DrawBatch& batch) {
  Mesh& mesh = *batch.State.Shape;
  program.Set("uParts", TextureUnit::Parts);
  // One call in place of two: each reaches into the page, where it costs more than the drawing.
  program.Set("uPartRange", glm::ivec2(batch.First, mesh.PartCount()));
  mesh.Draw(batch.Count / mesh.PartCount());
}

}  // namespace Engine
