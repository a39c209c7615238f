#pragma once

#include <memory>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace Brinehold {

// One cloud, which drifts to and fro about its place.
class Cloud final : public Engine::Component {
 public:
  void Setup(Engine::Vec3 localPosition, float scale, const std::shared_ptr<Engine::Material>& material);

 private:
  void Assemble() override;
  void Update() override;

  Engine::Vec3 _home{0};
};

}  // namespace Brinehold
