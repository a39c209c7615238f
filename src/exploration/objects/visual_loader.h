#pragma once

#include <string>
#include <utility>

#include "engine/assets/asset_handle.h"
#include "engine/scene/component.h"
#include "state/util/collider_size_handler.h"

namespace Brinehold {

// The shapes around a model, from its origin and with its parents' scale. The sphere spans its footprint.
ColliderSizeHandler::Shapes MeasureModel(Engine::Object& model);

// Holds at most one model, which plays its "Idle" clip, and tells how large a collider for it must be.
class VisualLoader final : public Engine::Component {
 public:
  // Does nothing while a model is there or on its way. A load that fails never calls back.
  void LoadVisual(const std::string& visualKey, Engine::Object& container, Engine::Action onCompleted = {});
  // Also gives up a model that is on its way.
  void UnloadVisual();

  const Engine::Ref<Engine::Object>& CurrentVisual() const { return _currentVisual; }
  void SetVisualLayer(int layer);

  // The centre and then the size, from the model's origin. The container's scale is counted in.
  std::pair<Engine::Vec3, Engine::Vec3> GetBoxColliderSize() const;
  std::pair<Engine::Vec3, float> GetSphereColliderSize() const;

  template <typename T>
  Engine::Ref<T> GetVisualComponent() const {
    return _currentVisual ? _currentVisual->Get<T>() : nullptr;
  }

 private:
  void Adopt(Engine::Object& model);

  Engine::InstanceHandle _handle;
  Engine::Ref<Engine::Object> _currentVisual;
  Engine::Ref<ColliderSizeHandler> _colliderSizeHandler;
};

}  // namespace Brinehold
