/*
 * Keeps an off-screen drawing target in GL objects that are made on first use. With more than one
 * sample, drawing lands in multisampled renderbuffers and EndDrawing resolves it into the plain
 * texture that Bind and Read use; otherwise it goes straight into that texture. A finished picture
 * therefore takes BeginDrawing, the drawing, EndDrawing, and then Bind or Read.
 */
#include "engine/render/render_texture.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/render/gl_texture.h"

namespace Engine {

// A side of zero or less becomes 1, since GL refuses storage with an empty side.
RenderTexture::RenderTexture(int width, int height, int samples)
    : Texture(std::max(width, 1), std::max(height, 1)), _samples(samples) {}

void RenderTexture::Release() {
  for (GpuHandle* handle : {&_texture, &_framebuffer, &_depth, &_sampledColor, &_sampledFramebuffer}) {
    handle->Release();
  }
}

void RenderTexture::Bind(int unit) {
  CreateIfMissing();
  Gpu::BindTexture(unit, _texture.Name());
}

void RenderTexture::BeginDrawing() {
  CreateIfMissing();
  glBindFramebuffer(GL_FRAMEBUFFER, IsMultisampled() ? _sampledFramebuffer.Name() : _framebuffer.Name());
  glViewport(0, 0, Width(), Height());
}

void RenderTexture::EndDrawing() {
  if (!IsMultisampled()) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _sampledFramebuffer.Name());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _framebuffer.Name());
  glBlitFramebuffer(0, 0, Width(), Height(), 0, 0, Width(), Height(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Pixels RenderTexture::Read() {
  CreateIfMissing();
  Pixels pixels(Width(), Height());
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
  glReadPixels(0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.Bytes.data());
  // GL gives the bottom row first and Pixels wants the top one first, so rows trade places from
  // the outside in. With 5 rows, 0 and 4 swap, then 1 and 3, and row 2 stays.
  for (int top = 0, bottom = Height() - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(pixels.At(0, top), pixels.At(0, top + 1), pixels.At(0, bottom));
  }
  return pixels;
}

void RenderTexture::CreateIfMissing() {
  if (_texture) return;
  // Bind can land here while another target is being drawn into, so that target is remembered and
  // bound again at the end.
  GLint interruptedTarget = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &interruptedTarget);

  Gpu::CreateTexture(_texture, Gpu::SpareUnit, {});
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, Width(), Height());
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Create());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture.Name(), 0);
  const GLfloat transparent[4] = {};
  glClearBufferfv(GL_COLOR, 0, transparent);

  if (IsMultisampled()) {
    glBindFramebuffer(GL_FRAMEBUFFER, _sampledFramebuffer.Create());
    AttachStorage(_sampledColor, GL_RGBA8, GL_COLOR_ATTACHMENT0);
  }
  // Depth goes to whichever framebuffer was bound last: the multisampled one if there is one,
  // otherwise the plain one. Its sample count has to match the colour's, or the framebuffer is
  // incomplete.
  AttachStorage(_depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
  glBindFramebuffer(GL_FRAMEBUFFER, interruptedTarget);
}

void RenderTexture::AttachStorage(GpuHandle& storage, unsigned format, unsigned attachment) const {
  glBindRenderbuffer(GL_RENDERBUFFER, storage.Create());
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, IsMultisampled() ? _samples : 0, format, Width(),
                                   Height());
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage.Name());
}

}  // namespace Engine
