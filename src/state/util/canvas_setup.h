#pragma once

#include "engine/scene/component.h"

// Two components that settle, when they wake, what the canvas on their object would otherwise decide
// anew in every frame.
namespace Brinehold {

// Scales by the height on a screen wider than the reference, and by the width on any other.
class CanvasScalerRatioSetup : public Engine::Component {
 private:
  void Awake() override;
};

// Gives a world canvas that has no camera the main one.
class CatchMainCamera : public Engine::Component {
 private:
  void Awake() override;
};

}  // namespace Brinehold
