/*
 * Sends the uniforms that several programs share, taken from the draw list and the clock; the
 * callers put the program in use first.
 */
#include "engine/render/passes/shared_uniforms.h"

#include <cmath>

#include "engine/scene/time.h"

namespace Engine {
namespace {

// A float cannot count a long day finely enough, so the waves start over once an hour.
constexpr double MotionPeriod = 3600;

}  // namespace

void SetViewUniforms(ShaderProgram& program, const DrawList& list) {
  const View& view = list.GetView();
  const Environment& air = list.GetEnvironment();
  // A haze from 100 to 300 thickens by 1 / 200 = 0.005 per unit of distance. The lower bound of 1
  // keeps an empty range from dividing by zero.
  const float thickening = air.HasHaze ? 1 / std::max(air.HazeEnd - air.HazeStart, 1.0f) : 0;
  program.Set("uViewProjection", view.ViewProjection);
  program.Set("uEye", view.Position);
  program.Set("uHazeColor", Rgb(air.Haze));
  program.Set("uHaze", Vec2(view.FocusDistance() + air.HazeStart, thickening));
}

void SetSunlightUniforms(ShaderProgram& program, const DrawList& list) {
  program.Set("uToSun", list.GetEnvironment().ToSun);
  program.Set("uWorldToShadow", list.Shadows().ViewProjection);
  program.Set("uShadowTexel", list.Shadows().TexelSize);
  program.Set("uShadowMap", TextureUnit::ShadowMap);
}

void SetPatternUniforms(ShaderProgram& program) {
  // Wrapped as a double, before the cast can lose digits: 7325.5 seconds becomes 125.5.
  program.Set("uTime", static_cast<float>(std::fmod(Time::UnscaledNow(), MotionPeriod)));
}

}  // namespace Engine
