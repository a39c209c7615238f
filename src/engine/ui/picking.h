#pragma once

#include <vector>

#include "engine/scene/object.h"

// What lies under a point of the screen, in pixels from the bottom left.
namespace Engine::Ui {

struct Hit {
  Ref<Object> Target;
  int Layer = UiLayer;
};

// Everything of the interface that catches the pointer there, topmost first.
std::vector<Hit> RaycastAll(Vec2 point);
// The topmost of those.
Ref<Object> PickInterface(Vec2 point);
// What a touch there goes to: the interface, or else the nearest collider that the main camera sees.
Ref<Object> Pick(Vec2 point);

inline bool IsOverInterface(Vec2 point) { return static_cast<bool>(PickInterface(point)); }
// The first finger, or the mouse.
bool IsPointerOverInterface();

}  // namespace Engine::Ui
