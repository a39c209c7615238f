/*
 * Small stateless helpers that act on the engine objects passed to them: switching a parent,
 * locking canvas groups, testing distances and animating a fill. Both distance tests compare
 * squares, taken from SquaredDistance.
 */
#include "state/util/scenebit_extensions.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/tweens.h"

namespace Brinehold::ScenebitExtensions {

using namespace Engine;

namespace {

// Stays squared to avoid a square root, so callers square their limit too: an offset of (3, 0, 4)
// gives 25, to be held against 5 * 5.
float SquaredDistance(const Object& object, Vec3 target) {
  const Vec3 offset = target - object.Position();
  return glm::dot(offset, offset);
}

}  // namespace

void SetParentActive(Component& component, bool state) {
  // An object without a parent is left alone.
  if (Object* parent = component.GetObject().Parent()) parent->SetActive(state);
}

void LockGroup(Ui::CanvasGroup& canvasGroup) {
  canvasGroup.SetInteractable(false);
  canvasGroup.SetBlocksPointer(false);
}

void UnlockGroup(Ui::CanvasGroup& canvasGroup) {
  canvasGroup.SetInteractable(true);
  canvasGroup.SetBlocksPointer(true);
}

void LockCanvas(Ui::CanvasGroup& canvasGroup) { canvasGroup.SetInteractable(false); }

// Does not restore pointer blocking, so a group locked with LockGroup needs UnlockGroup.
void UnlockCanvas(Ui::CanvasGroup& canvasGroup) { canvasGroup.SetInteractable(true); }

bool IsCloseEnoughToTarget(const Object& object, Vec3 target, float distance) {
  return SquaredDistance(object, target) < distance * distance;
}

bool IsFarEnoughToTarget(const Object& object, Vec3 target, float distance) {
  return SquaredDistance(object, target) > distance * distance;
}

Tween TweenFillAmount(Ui::Fillable& target, float endValue, float duration) {
  return Tweens::Fill(target, Clamp01(endValue), duration);
}

}  // namespace Brinehold::ScenebitExtensions
