#pragma once

#include "engine/render/shader_program.h"
#include "engine/render/texture.h"
#include "engine/render/vertex_array.h"
#include "engine/ui/batch.h"

namespace Engine::Ui {

// Hands a batch to the driver. It is drawn over all that is there, whatever its depth.
class BatchRenderer {
 public:
  BatchRenderer();

  // Needs a current context.
  void Draw(const Batch& batch, const Mat4& viewProjection);

 private:
  // Indices for at least this many quads.
  std::span<const uint32_t> IndicesFor(int quads);

  ShaderProgram _program{"ui"};
  VertexArray _vertices;
  std::vector<uint32_t> _indices;
  // For the slots that a call does not use, which must not be left holding the target that is drawn to.
  PixelTexture _blank;
};

}  // namespace Engine::Ui
