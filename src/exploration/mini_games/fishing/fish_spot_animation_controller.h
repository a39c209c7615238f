#pragma once

#include "engine/scene/component.h"

namespace Brinehold {

// Gathers the fish of a spot, its children, in the middle, from where they then swim out.
class FishSpotAnimationController final : public Engine::Component {
 private:
  void Start() override {
    for (Engine::Object* fish : GetObject().Children()) fish->SetLocalPosition(Engine::Vec3{0});
  }
};

}  // namespace Brinehold
