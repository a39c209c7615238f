#pragma once

#include "engine/ui/element.h"

namespace Engine {
class Camera;
}

namespace Engine::Ui {

// How many pixels a unit of a screen canvas takes.
struct CanvasScaler {
  // By default 1080 x 1920, or 1920 x 1080 on a screen that is wider than tall.
  Vec2 ReferenceResolution(Vec2 screen) const;
  float ScaleFor(Vec2 screen) const;

  std::optional<Vec2> Reference;
  // 0 scales by the width and 1 by the height. By default, whichever keeps all of the reference on screen.
  std::optional<float> MatchWidthOrHeight;
};

// The root of a piece of interface. A screen canvas covers the screen, and its world positions are pixels; a
// world canvas stands in the scene, facing -Z, and is drawn over it.
// Under another canvas it only serves to override the sorting order of its part of the tree.
class Canvas final : public Element {
 public:
  enum class Space { Screen, World };

  explicit Canvas(Space space = Space::Screen, int sortingOrder = 0)
      : _space(space), _sortingOrder(sortingOrder) {}

  // The outermost canvas around this one, or itself.
  const Canvas& Root() const;
  bool IsRoot() const { return !GetRect().Parent(); }
  bool IsOnScreen() const { return Root()._space == Space::Screen; }

  // Higher orders are drawn later; of equal ones, that which was shown last.
  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }
  // A nested canvas is drawn in its place in the tree unless this is on. Then it also escapes masks.
  bool OverridesSorting() const { return _overridesSorting; }
  void SetOverrideSorting(bool overrides) { _overridesSorting = overrides; }
  bool IsSortedOnItsOwn() const { return IsRoot() || _overridesSorting; }

  // Pixels to a unit on a screen canvas.
  float ScaleFactor() const;

  CanvasScaler Scaler;
  // Through which a world canvas is touched; the main camera when empty.
  Ref<Camera> EventCamera;

  // Fits a root canvas to the screen and lays out what has changed. The canvas system calls it every frame.
  void Refresh();

 private:
  void Assemble() override;
  void OnEnable() override;
  void OnDisable() override;

  Space _space;
  int _sortingOrder;
  bool _overridesSorting = false;
};

}  // namespace Engine::Ui
