#pragma once

#include "engine/assets/asset_handle.h"
#include "engine/scene/component.h"

namespace Brinehold {

class CameraMovementController;

// Loads the map of the island that was picked in the hub, and points the camera at it.
class MapSagaViewLoader final : public Engine::Component {
 public:
  explicit MapSagaViewLoader(Engine::Ref<CameraMovementController> camera) : _camera(std::move(camera)) {}

  void Release() { _view.Release(); }

 private:
  void Start() override;

  Engine::Ref<CameraMovementController> _camera;
  Engine::InstanceHandle _view;
};

}  // namespace Brinehold
