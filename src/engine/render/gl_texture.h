#pragma once

#include "engine/render/texture.h"

// The GL calls that all kinds of texture share.
namespace Engine::Gpu {

// Makes a texture with smooth filtering and no storage yet, and leaves it bound to the unit.
void CreateTexture(GpuHandle& handle, int unit, Sampling sampling);

// Creating a texture in the middle of a pass must not unbind one that the pass uses.
inline constexpr int SpareUnit = 15;

}  // namespace Engine::Gpu
