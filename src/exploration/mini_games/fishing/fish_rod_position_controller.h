#pragma once

#include "engine/scene/component.h"
#include "shell/ship/ship_model.h"

namespace Brinehold {

// Where on the player's ship the rod is held: over the starboard gun, whichever ship it is.
class FishRodPositionController final : public Engine::Component {
 public:
  explicit FishRodPositionController(ShipModel& ship) : _ship(ship) {}

  Engine::Vec3 GetFishingRodPosition() const {
    const Engine::Vec3 fromGunToRail{0, 0.5f, -0.6f};
    return _ship->Model().Find("CannonRight")->TransformPoint(fromGunToRail);
  }

 private:
  Engine::Ref<ShipModel> _ship;
};

}  // namespace Brinehold
