#pragma once

#include "engine/render/camera.h"

namespace Brinehold {

// Keeps a world canvas square to the main camera, so that it reads upright anywhere on screen.
class CanvasLookAt final : public Engine::Component {
 private:
  void LateUpdate() override {
    if (const auto camera = Engine::Camera::Main()) GetObject().SetRotation(camera->GetObject().Rotation());
  }
};

}  // namespace Brinehold
