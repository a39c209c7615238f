#pragma once

#include <cstddef>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Engine::Ui {
class CanvasGroup;
class Fillable;
}  // namespace Engine::Ui

// Conveniences on scene objects.
namespace Brinehold::ScenebitExtensions {

inline void SetActive(Engine::Component& component, bool state) { component.SetActive(state); }
void SetParentActive(Engine::Component& component, bool state);
inline void SetLayerAllChildren(Engine::Object& root, int layer) { root.SetLayerOfTree(layer); }
inline bool CompareLayer(const Engine::Collider& collider, int layer) {
  return collider.GetObject().Layer() == layer;
}

// A locked group ignores the pointer and lets it through to what lies behind.
void LockGroup(Engine::Ui::CanvasGroup& canvasGroup);
void UnlockGroup(Engine::Ui::CanvasGroup& canvasGroup);
// A locked canvas ignores the pointer, but blocks it as much as it did.
void LockCanvas(Engine::Ui::CanvasGroup& canvasGroup);
void UnlockCanvas(Engine::Ui::CanvasGroup& canvasGroup);

// Both are false at exactly that distance.
bool IsCloseEnoughToTarget(const Engine::Object& object, Engine::Vec3 target, float distance);
bool IsFarEnoughToTarget(const Engine::Object& object, Engine::Vec3 target, float distance);

// The T of each of at most five colliders in the sphere; an empty entry for one whose object has none.
template <class T>
std::vector<Engine::Ref<T>> OverlapSphereNonAlloc(const Engine::Object& center, float radius,
                                                  Engine::LayerMask layerMask) {
  constexpr size_t MaxResults = 5;
  std::vector<Engine::Ref<T>> found;
  for (const auto& collider : Engine::Physics::OverlapSphere(center.Position(), radius, layerMask)) {
    if (found.size() < MaxResults) found.push_back(collider->GetObject().template Get<T>());
  }
  return found;
}

Engine::Tween TweenFillAmount(Engine::Ui::Fillable& target, float endValue, float duration);

}  // namespace Brinehold::ScenebitExtensions
