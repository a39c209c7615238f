#pragma once

#include "engine/core/math.h"
#include "engine/render/effect_shape.h"

namespace Engine {

// Each particle draws its own value between the two.
struct Between {
  float Min = 0;
  float Max = Min;
};

// What an emitter throws out, and how. Lengths are metres, and grow with the emitter's scale.
struct ParticleStyle {
  enum class Facing {
    Camera,
    Up,      // Flat on the ground or the water.
    Motion,  // Drawn out along its flight.
  };

  EffectShape Shape = EffectShape::Glow;
  Facing Faces = Facing::Camera;

  int Burst = 0;       // At the start.
  float Rate = 0;      // For each second.
  float Duration = 0;  // Seconds of emitting at that rate.
  bool Loops = false;  // Emits until it is stopped.

  Vec3 Direction{0, 1, 0};  // In the emitter's space.
  float Spread = 180;       // Degrees away from that direction.
  float Radius = 0;         // Of the ball in which particles are born.
  Between Speed;
  float Gravity = 0;  // Negative rises.
  float Drag = 0;     // The rate at which speed is lost, for each second.
  float Spin = 0;     // At most, in degrees for each second.

  Between Lifetime{1};
  Between Size{1};
  float StartScale = 1;  // Of the size; the change to the end's is quick at first.
  float EndScale = 1;
  bool ShrinksAway = false;  // Ends by shrinking instead of fading.

  Color StartColor = Colors::White;
  Color EndColor = StartColor;
  float Radiance = 0;  // 0 covers what lies behind, 1 only adds light to it.
};

}  // namespace Engine
