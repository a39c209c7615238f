#pragma once

#include "engine/render/texture.h"

namespace Engine {

// Four independent channels of smooth noise around 0.5 that tile. Half floats, because the water draws
// sharp contours through it that bytes would make ragged.
class NoiseTexture final : public Texture {
 public:
  NoiseTexture();

  void Bind(int unit) override;

 private:
  GpuHandle _handle{GpuHandle::Kind::Texture};
};

}  // namespace Engine
