#pragma once

namespace Engine {

// Stands in for a receiver where the player steers by hand. The host reads the keys itself; the map adds what
// only it knows.
class IHelm {
 public:
  virtual ~IHelm() = default;

  // The way that is up on the screen, in degrees clockwise from north.
  virtual void SetAhead(float bearing) = 0;
  // How far a stick on the screen is pushed, each from -1 to 1. It holds until the next call.
  virtual void SetStick(float right, float ahead) = 0;
};

}  // namespace Engine
