#pragma once

#include <string>

#include "engine/render/camera.h"
#include "engine/scene/component.h"

namespace Brinehold {

// A lonely corner of the scene's own sea, where one ship lies before a camera.
class ShipRenderer final : public Engine::Component {
 public:
  void StartShowingTheRender(const std::string& shipId);

 private:
  void Assemble() override;
  void LoadVisual(const std::string& shipId);
  void AdjustCamera(const Engine::Object& ship);

  Engine::Ref<Engine::Camera> _camera;
  Engine::Ref<Engine::Object> _shipPosition;
};

}  // namespace Brinehold
