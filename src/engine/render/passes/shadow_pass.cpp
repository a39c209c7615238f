/*
 * Renders depth alone into a map made at the first call, and leaves its framebuffer bound when
 * there are shadows, so the caller has to bind its own target afterwards. The map is bound to its
 * unit even without shadows, because the sunlight uniforms name that unit either way.
 */
#include "engine/render/passes/shadow_pass.h"

#include <GLES3/gl3.h>

#include "engine/render/gl_texture.h"
#include "engine/render/passes/part_table.h"
#include "engine/render/passes/shared_uniforms.h"

namespace Engine {
namespace {

// Keeps a sloping face from shading itself.
constexpr float CasterBias = 1.5f;

}  // namespace

void ShadowPass::Draw(const DrawList& list) {
  if (!_map) CreateMap();
  Gpu::BindTexture(TextureUnit::ShadowMap, _map.Name());
  if (!list.HasShadows()) return;

  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
  glViewport(0, 0, ShadowVolume::MapSize, ShadowVolume::MapSize);
  Gpu::SetState({.Depths = Gpu::Depth::TestAndWrite, .DepthBias = CasterBias});
  glClear(GL_DEPTH_BUFFER_BIT);

  // The map is cleared by now, so without the program it holds no casters rather than those of an
  // earlier frame.
  if (!_program.Use()) return;
  _program.Set("uViewProjection", list.Shadows().ViewProjection);
  PartRun casters(_program);
  for (const DrawBatch& batch : list.Batches()) {
    // PartRun reads the batch's Shape, so only a batch with a mesh may cast.
    if (batch.State.CastsShadow) casters.Add(batch);
  }
}

void ShadowPass::CreateMap() {
  Gpu::CreateTexture(_map, TextureUnit::ShadowMap, {});
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, ShadowVolume::MapSize, ShadowVolume::MapSize);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Create());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _map.Name(), 0);
  // There is no colour attachment to draw to. The framebuffer keeps this setting, so once is
  // enough.
  const GLenum noColor = GL_NONE;
  glDrawBuffers(1, &noColor);
}

}  // namespace Engine
