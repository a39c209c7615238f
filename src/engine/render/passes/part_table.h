#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/gpu.h"
#include "engine/render/shader_program.h"

namespace Engine {

// A draw list's part records as the texture that mesh.vert reads.
class PartTable {
 public:
  void Upload(const DrawList& list);

  // Draws a batch of meshes with the program in use, whose vertex shader is mesh.vert.
  static void Draw(ShaderProgram& program, const DrawBatch& batch);

 private:
  GpuHandle _texture{GpuHandle::Kind::Texture};
  int _rows = 0;  // That the texture has room for.
};

}  // namespace Engine
