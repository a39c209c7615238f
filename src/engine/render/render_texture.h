#pragma once

#include "engine/render/texture.h"

namespace Engine {

// A texture that a camera draws into (see Camera::TargetTexture). It is transparent until then.
class RenderTexture final : public Texture {
 public:
  static constexpr int SmoothEdges = 4;

  RenderTexture(int width, int height, int samples = SmoothEdges);

  // Frees the video memory; the texture comes back when it is next used.
  void Release();

  bool IsBottomUp() const override { return true; }

  // The rest needs a current context.
  void Bind(int unit) override;
  // Sends drawing here, until another target is chosen. EndDrawing makes the result visible.
  void BeginDrawing();
  void EndDrawing();
  Pixels Read();

 private:
  void CreateIfMissing();
  void AttachStorage(GpuHandle& storage, unsigned format, unsigned attachment) const;
  bool IsMultisampled() const { return _samples > 1; }

  int _samples;
  GpuHandle _texture{GpuHandle::Kind::Texture};
  GpuHandle _framebuffer{GpuHandle::Kind::Framebuffer};
  GpuHandle _depth{GpuHandle::Kind::Renderbuffer};
  GpuHandle _sampledColor{GpuHandle::Kind::Renderbuffer};
  GpuHandle _sampledFramebuffer{GpuHandle::Kind::Framebuffer};
};

}  // namespace Engine
