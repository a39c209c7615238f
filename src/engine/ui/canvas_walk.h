#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/painter.h"

namespace Engine::Ui {

// What the groups and masks around a rectangle do to it.
struct Inherited {
  ClipArea Clip;
  float Opacity = 1;
  bool IsGrey = false;
  bool BlocksPointer = true;
  bool IsOnScreen = true;
};

// Drawing, hit testing and inspection all see a canvas through this one walk, so that they agree.
class CanvasWalk {
 public:
  // Calls `bool visit(Rect&, const Inherited&)` in drawing order, for all that the canvas sorts and that is
  // not scrolled out of sight. Returning false skips that rectangle's children.
  template <typename Visitor>
  static void Run(const Canvas& canvas, Visitor&& visit) {
    Descend(canvas.GetRect(), Above(canvas), visit);
  }

 private:
  template <typename Visitor>
  static void Descend(Rect& rect, Inherited inherited, Visitor& visit) {
    ApplyGroup(rect, inherited);
    if (!visit(rect, std::as_const(inherited))) return;
    ApplyMask(rect, inherited);
    for (Rect* child : rect.Children()) {
      if (!IsPassedOver(*child, inherited)) Descend(*child, inherited, visit);
    }
  }

  static Inherited Above(const Canvas& canvas);
  static void ApplyGroup(const Rect& rect, Inherited& inherited);
  static void ApplyMask(const Rect& rect, Inherited& inherited);
  static bool IsPassedOver(const Rect& child, const Inherited& inherited);
};

}  // namespace Engine::Ui
