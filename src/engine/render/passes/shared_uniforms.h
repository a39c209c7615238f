#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/shader_program.h"

namespace Engine {

// Each texture of the scene's shaders has a unit of its own, so that it is bound once for a camera.
namespace TextureUnit {
enum : int { Picture, Parts, ShadowMap, Noise, SeaMask };
}

inline Vec3 Rgb(Color color) { return {color.R, color.G, color.B}; }

// For view.glsl.
void SetViewUniforms(ShaderProgram& program, const DrawList& list);
// For sunlight.glsl.
void SetSunlightUniforms(ShaderProgram& program, const DrawList& list);
// For pattern.glsl.
void SetPatternUniforms(ShaderProgram& program);

}  // namespace Engine
