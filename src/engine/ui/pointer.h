#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace Engine {
class Object;
}

// A component hears of the pointer by implementing some of these interfaces. An event starts at what was hit,
// be it a graphic or a collider, and goes to the nearest object, upwards, that has a running handler.
namespace Engine::Ui {

// A finger or the mouse. Positions are pixels from the bottom left.
struct Pointer {
  int Id = 0;
  Vec2 Position{0};
  Vec2 Delta{0};  // Since the last frame.
  Vec2 PressPosition{0};
  float HeldSeconds = 0;
  Ref<Object> Target;   // What lies under it now.
  Ref<Object> Dragged;  // The object whose drag handlers it is driving.

  // Whether it has come further along the screen's width than along its height since the press.
  bool HasMovedSideways() const {
    const Vec2 travel = glm::abs(Position - PressPosition);
    return travel.x > travel.y;
  }
};

// A press and a release on the same handler, with no drag between them.
class IClickHandler {
 public:
  virtual ~IClickHandler() = default;
  virtual void OnPointerClick(const Pointer& pointer) = 0;
};

class IPressHandler {
 public:
  virtual ~IPressHandler() = default;
  virtual void OnPointerDown(const Pointer& pointer) = 0;
  // Also when the press turns into another object's drag, or is cancelled.
  virtual void OnPointerUp(const Pointer& /*pointer*/) {}
};

// Unlike the others, these go to every handler above what is hit. A finger enters as it lands and exits as
// it lifts.
class IHoverHandler {
 public:
  virtual ~IHoverHandler() = default;
  virtual void OnPointerEnter(const Pointer& pointer) = 0;
  virtual void OnPointerExit(const Pointer& pointer) = 0;
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  // Asked once the pointer has clearly moved. A drag that is refused is offered to the handlers further up,
  // such as a scrolling list.
  virtual bool AcceptsDrag(const Pointer& /*pointer*/) { return true; }
  virtual void OnBeginDrag(const Pointer& /*pointer*/) {}
  virtual void OnDrag(const Pointer& pointer) = 0;
  virtual void OnEndDrag(const Pointer& /*pointer*/) {}
};

// A drag was released over this. It comes before the dragged object's OnEndDrag.
class IDropHandler {
 public:
  virtual ~IDropHandler() = default;
  virtual void OnDrop(const Pointer& pointer) = 0;
};

// For what scrolls.
class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnWheel(float notches) = 0;
  // A finger has landed somewhere inside. True if that stopped a glide, and so is no press on what it hit.
  virtual bool CatchGlide() = 0;
};

}  // namespace Engine::Ui
