/*
 * Paints one draw list in a fixed order of passes. Paint uploads the parts and effect vertices
 * that the passes read, draws the shadow map and the sea mask into targets of their own, and only
 * then binds and clears the real target. PreparePrograms sets the uniforms that hold for the whole
 * list, so DrawQueued is left to switch programs, state and pictures, and to join neighbouring
 * mesh batches that share them.
 */
#include "engine/render/passes/scene_painter.h"

#include <GLES3/gl3.h>

#include <cstddef>

#include "engine/render/passes/shared_uniforms.h"

namespace Engine {
namespace {

constexpr float DecalBias = -2;

std::vector<VertexAttribute> EffectLayout() {
  using Type = VertexAttribute::Type;
  // The offsets follow the struct by themselves, but the counts and types are repeated by hand and
  // must change with EffectVertex.
  return {{3, Type::Float, offsetof(EffectVertex, Position)},
          {2, Type::Float, offsetof(EffectVertex, Uv)},
          {4, Type::UnitByte, offsetof(EffectVertex, Tint)},
          {2, Type::Float, offsetof(EffectVertex, Shape)}};
}

Pixels WhitePixel() {
  Pixels pixel(1, 1);
  pixel.Bytes.assign(Pixels::Rgba, 255);
  return pixel;
}

}  // namespace

ScenePainter::ScenePainter() : _effects(EffectLayout(), sizeof(EffectVertex)), _white(WhitePixel()) {}

void ScenePainter::Paint(const DrawList& list, std::optional<Color> background, RenderTexture* target) {
  using Gpu::Blending;
  using Gpu::Depth;

  _parts.Upload(list);
  if (!list.EffectIndices().empty()) _effects.Upload(list.EffectVertices(), list.EffectIndices());
  _shadows.Draw(list);
  if (list.GetWater()) _backdrop.DrawSeaMask(list);

  Clear(target, list.GetView().Size, background.value_or(list.GetEnvironment().Haze));
  PreparePrograms(list);
  DrawQueued(list, DrawQueue::Opaque, {.Depths = Depth::TestAndWrite});
  if (list.GetWater()) _backdrop.DrawSea(list, *list.GetWater());
  if (!background) _backdrop.DrawSky(list);

  // Both queues test against the depth of the meshes and the sea but write none, so see-through
  // things do not cut each other off.
  const Gpu::State seeThrough{
      .Blend = Blending::Premultiplied, .Depths = Depth::Test, .DepthBias = DecalBias};
  DrawQueued(list, DrawQueue::Decal, seeThrough);
  DrawQueued(list, DrawQueue::Transparent, seeThrough);
}

void ScenePainter::Clear(RenderTexture* target, Vec2 size, Color color) {
  if (target) {
    target->BeginDrawing();
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, static_cast<int>(size.x), static_cast<int>(size.y));
  }
  // Depth writing must be on before the clear, as glClear leaves the depth buffer alone while it
  // is off.
  Gpu::SetState({.Depths = Gpu::Depth::TestAndWrite});
  // Premultiplied, as the blending expects: (1, 0.5, 0) at an alpha of 0.5 is cleared to (0.5,
  // 0.25, 0, 0.5).
  glClearColor(color.R * color.A, color.G * color.A, color.B * color.A, color.A);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void ScenePainter::PreparePrograms(const DrawList& list) {
  if (_meshProgram.Use()) {
    const Environment& light = list.GetEnvironment();
    SetViewUniforms(_meshProgram, list);
    SetSunlightUniforms(_meshProgram, list);
    _meshProgram.Set("uSunColor", Rgb(light.Sunlight));
    _meshProgram.Set("uSkyLight", Rgb(light.SkyLight));
    _meshProgram.Set("uGroundLight", Rgb(light.GroundLight));
    _meshProgram.Set("uPicture", TextureUnit::Picture);
  }
  if (_effectProgram.Use()) {
    SetViewUniforms(_effectProgram, list);
    _effectProgram.Set("uPicture", TextureUnit::Picture);
  }
}

void ScenePainter::DrawQueued(const DrawList& list, DrawQueue queue, Gpu::State state) {
  PartRun meshes(_meshProgram);
  const DrawBatch* previous = nullptr;
  for (const DrawBatch& batch : list.Batches(queue)) {
    // Skipped here but not in the shadow pass, which asks only for CastsShadow. It does not become
    // the previous batch, so its neighbours can still share a call.
    if (!batch.State.IsSeen) continue;
    const bool isLikePrevious = previous && batch.State.Shape && previous->State.Shape &&
                                previous->State.IsTwoSided == batch.State.IsTwoSided &&
                                previous->State.Picture == batch.State.Picture;
    // Waiting meshes were added under the previous picture, state and program, so they have to be
    // drawn before any of these changes.
    if (!isLikePrevious) meshes.Flush();
    ShaderProgram& program = batch.State.Shape ? _meshProgram : _effectProgram;
    if (!program.Use()) continue;

    // With no previous batch the state is set whatever the sidedness, which is how the state
    // passed in first takes effect.
    if (!previous || previous->State.IsTwoSided != batch.State.IsTwoSided) {
      state.HidesBackFaces = !batch.State.IsTwoSided;
      Gpu::SetState(state);
    }
    previous = &batch;
    Texture& picture = batch.State.Picture ? *batch.State.Picture : _white;
    picture.Bind(TextureUnit::Picture);

    if (batch.State.Shape) {
      meshes.Add(batch);
    } else {
      _effects.Draw(batch.First, batch.Count);
    }
  }
}

}  // namespace Engine
