#pragma once

#include <cstdint>

namespace Engine {

// Layers are numbered from 0 to 31. The game names its own; the engine knows only these.
using LayerMask = uint32_t;

inline constexpr int DefaultLayer = 0;
inline constexpr int IgnoreRaycastLayer = 2;
inline constexpr int WaterLayer = 4;
inline constexpr int UiLayer = 5;
inline constexpr int LayerCount = 32;
inline constexpr LayerMask AllLayers = ~LayerMask{0};

template <typename... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
  return ((LayerMask{1} << layers) | ...);
}

}  // namespace Engine
