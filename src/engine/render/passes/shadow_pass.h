#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/shader_program.h"

namespace Engine {

// Draws the casters' depth as the sun sees it, and leaves that map bound for sunlight.glsl.
class ShadowPass {
 public:
  void Draw(const DrawList& list);

 private:
  void CreateMap();

  ShaderProgram _program{"mesh", "shadow"};
  GpuHandle _map{GpuHandle::Kind::Texture};
  GpuHandle _framebuffer{GpuHandle::Kind::Framebuffer};
};

}  // namespace Engine
