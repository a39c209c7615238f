/*
 * Creates GL textures and sets how they wrap and filter.
 */
#include "engine/render/gl_texture.h"

#include <GLES3/gl3.h>

namespace Engine::Gpu {

void CreateTexture(GpuHandle& handle, int unit, Sampling sampling) {
  // The calls below act on the active unit's texture, so BindTexture, which may leave another unit
  // active, would not do here.
  ChangeTexture(unit, handle.Create());
  const GLint wrap = sampling.Repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  sampling.Mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
}

}  // namespace Engine::Gpu
