#pragma once

#include "engine/scene/component.h"
#include "platform/helm.h"
#include "shell/kit/kit_fwd.h"

namespace Brinehold {

class OrbitCamera;
class SteeringStick;

// What goes with the map on screen: the credit for its data along the bottom edge, a compass while the camera
// is turned and, where there is no receiver, the means to steer. It covers its parent, the HUD's room for
// controls.
class MapOverlay : public Engine::Component {
 public:
  // The HUD leaves this much of the bottom edge free.
  static constexpr float CreditHeight = 48;

  // The helm is null where the device has a real location.
  explicit MapOverlay(OrbitCamera& camera, Engine::IHelm* helm = nullptr);

  void Build(Kit& ui);
  // The credit alone, for a map that cannot be steered or turned.
  static void BuildCredit(Kit& ui);

 private:
  void Update() override;
  void OnDisable() override;

  void BuildCompass(Kit& ui);
  void BuildSteering(Kit& ui);
  void FaceNorth();

  Engine::Ref<OrbitCamera> _camera;
  Engine::IHelm* _helm;
  Engine::Ref<Engine::Object> _compassButton;
  Engine::Ref<Engine::Object> _needle;
  Engine::Ref<Engine::Object> _steering;
  Engine::Ref<SteeringStick> _stick;
};

}  // namespace Brinehold
