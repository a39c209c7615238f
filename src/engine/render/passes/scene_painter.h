#pragma once

#include <optional>

#include "engine/render/draw_list.h"
#include "engine/render/passes/backdrop_pass.h"
#include "engine/render/passes/part_table.h"
#include "engine/render/passes/shadow_pass.h"

namespace Engine {

// Turns a draw list into GL calls. A null target is the window.
class ScenePainter {
 public:
  ScenePainter();

  // Leaves the target bound. Without a background colour there is a sky.
  void Paint(const DrawList& list, std::optional<Color> background, RenderTexture* target);

  static void Clear(RenderTexture* target, Vec2 size, Color color);

 private:
  void PreparePrograms(const DrawList& list);
  void DrawQueued(const DrawList& list, DrawQueue queue, Gpu::State state);

  PartTable _parts;
  ShadowPass _shadows;
  BackdropPass _backdrop;
  ShaderProgram _meshProgram{"mesh"};
  ShaderProgram _effectProgram{"effect"};
  VertexArray _effects;
  PixelTexture _white;
};

}  // namespace Engine
