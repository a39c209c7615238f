#pragma once

#include <array>

#include "engine/render/draw_list.h"
#include "engine/render/gpu.h"
#include "engine/render/shader_program.h"

namespace Engine {

// A draw list's part records as the texture that mesh.vert reads.
class PartTable {
 public:
  void Upload(const DrawList& list);

 private:
  GpuHandle _texture{GpuHandle::Kind::Texture};
  int _rows = 0;  // That the texture has room for.
};

// Draws batches of meshes with the program in use, whose vertex shader is mesh.vert, all with the same state:
// as many in one call as the context allows. A batch may wait for the next one, so Flush before anything that
// they are drawn with changes.
class PartRun {
 public:
  explicit PartRun(ShaderProgram& program) : _program(program) {}
  PartRun(const PartRun&) = delete;
  PartRun& operator=(const PartRun&) = delete;
  ~PartRun() { Flush(); }

  void Add(const DrawBatch& batch);
  void Flush();

 private:
  ShaderProgram& _program;
  int _count = 0;  // Waiting.
  std::array<glm::ivec2, Gpu::MostDrawnAtOnce> _parts{};
  std::array<VertexArray::Range, Gpu::MostDrawnAtOnce> _indices{};
};

}  // namespace Engine
