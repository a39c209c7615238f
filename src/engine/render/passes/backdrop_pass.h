#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/passes/noise_texture.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader_program.h"

namespace Engine {

// The sea and the sky. Both are drawn after the opaque meshes, so that hidden pixels cost nothing.
class BackdropPass {
 public:
  BackdropPass();

  // Stamps the shores and wakes into a mask that lines up with the screen. Changes the target.
  void DrawSeaMask(const DrawList& list);
  void DrawSea(const DrawList& list, const Water& water);
  void DrawSky(const DrawList& list);

 private:
  void DrawSquare();

  ShaderProgram _shoreProgram{"mesh", "shore"};
  ShaderProgram _wakeProgram{"mesh", "wake"};
  ShaderProgram _seaProgram{"water"};
  ShaderProgram _skyProgram{"sky"};
  RenderTexture _mask;
  NoiseTexture _noise;
  VertexArray _square;
};

}  // namespace Engine
