#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"
#include "state/util/enums.h"

namespace Engine {
class Collider;
}

namespace Brinehold {

class VisualLoader;

// Whatever can be tapped on the map. It loads its model, fits a collider to it, and watches how far the
// ship is. An override of Assemble calls this one.
class ExplorationObjectBase : public Engine::Component, public Engine::Ui::IClickHandler {
 public:
  static constexpr float VisibilityDistance = 400;

  // On foot, and in a car that has stopped.
  static bool AreActivitiesInteractive();

  virtual bool IsVisible() const;
  VisualLoader& GetVisualLoader() const { return *_visualLoader; }
  // It can be tapped only once its model is there, whatever this says.
  void SetInteractionState(bool isInteractable);
  bool IsInteractable() const;
  // Takes it off the map.
  virtual void Release();
  void Clear() { Release(); }

 protected:
  // The model is shown `visualScale` times its size.
  explicit ExplorationObjectBase(ActivityColliderType colliderType, float visualScale = 1)
      : _colliderType(colliderType), _visualScale(visualScale) {}

  void Assemble() override;

  virtual void SetActivityLayer() = 0;
  // The ship has left it behind.
  virtual void OnActivityVisibilityReached() { ForgetDistanceTarget(); }

  void SetupActivity(Engine::Object& distanceTarget);
  // Call it in every frame; it looks every ten seconds.
  void TrackActivityVisibility();
  // Both are false at exactly that distance, and once the ship is forgotten.
  bool IsCloseEnoughToTarget(float distance) const;
  bool IsFarEnoughToTarget(float distance) const;

  // The model springs up out of the sea, and can then be tapped.
  void LoadVisual(const std::string& visualKey, Engine::Action callback = {});
  void UnloadVisual();
  Engine::Object& VisualsContainer() const { return *_visualsContainer; }

  Engine::Ref<Engine::Object> DistanceTarget;  // The ship.

 private:
  void InitCollider();
  void ForgetDistanceTarget();

  ActivityColliderType _colliderType;
  float _visualScale;
  Engine::Ref<Engine::Object> _visualsContainer;
  Engine::Ref<VisualLoader> _visualLoader;
  Engine::Ref<Engine::Collider> _activityCollider;
  double _lastDistanceCheckTime = 0;
};

}  // namespace Brinehold
