#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace Hexmarch {

// Something on the board that the pointer reaches through a collider. A finger enters as it lands, so
// holding it down previews what a mouse shows by hovering. A press counts when it is released in place,
// which leaves dragging to the camera.
class PointerTarget : public Engine::Component,
                      public Engine::Ui::IClickHandler,
                      public Engine::Ui::IHoverHandler {
 public:
  virtual void OnMouseEnter() = 0;
  virtual void OnMouseExit() = 0;
  virtual void OnMouseDown() = 0;

 private:
  void OnPointerEnter(const Engine::Ui::Pointer&) final { OnMouseEnter(); }
  void OnPointerExit(const Engine::Ui::Pointer&) final { OnMouseExit(); }
  void OnPointerClick(const Engine::Ui::Pointer&) final { OnMouseDown(); }
};

}  // namespace Hexmarch
