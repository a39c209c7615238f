#pragma once

namespace Engine {

// The outlines that effect.frag draws without a picture, sharp at any size.
enum class EffectShape {
  Square,  // Shows the picture, if there is one.
  Glow,    // Fades from the middle to nothing.
  Disc,
  Puff,  // A shaded cloud.
  Ring,
  Star,
  Stroke,  // A line with smooth sides.
};

}  // namespace Engine
