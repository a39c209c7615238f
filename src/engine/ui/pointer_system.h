#pragma once

#include "engine/input/input.h"
#include "engine/scene/system.h"
#include "engine/ui/gesture.h"

namespace Engine::Ui {

// Sends the events of "engine/ui/pointer.h" at the start of each frame. The first canvas brings it along; a
// scene with colliders to tap and no canvas must ask the world for it.
class PointerSystem final : public System {
 public:
  PointerSystem();

  Order GetOrder() const override { return Order::Pointer; }
  void BeginFrame() override;

 private:
  void Follow(const Touch& touch);
  Gesture& GestureOf(int id);

  std::vector<Gesture> _gestures;
};

}  // namespace Engine::Ui
