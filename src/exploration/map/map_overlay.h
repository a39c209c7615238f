#pragma once

#include "engine/scene/component.h"
#include "shell/kit/kit_fwd.h"

namespace Brinehold {

class OrbitCamera;

// What goes with the map on screen: the credit for its data along the bottom edge, a compass while the camera
// is turned and, where there is no receiver, the means to steer. It covers its parent, the HUD's safe area.
class MapOverlay : public Engine::Component {
 public:
  // The HUD leaves this much of the bottom edge free.
  static constexpr float CreditHeight = 48;

  explicit MapOverlay(OrbitCamera& camera);

  void Build(Kit& ui);

 private:
  Engine::Ref<OrbitCamera> _camera;
};

}  // namespace Brinehold
