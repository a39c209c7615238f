#pragma once

#include "engine/core/ref.h"

namespace Engine {

// Something that a world has one of: physics, the tweens, a cache. World::Get<T>() makes it at first use
// and it ends with the world, after every object, so nothing needs to be a global.
//
// A frame runs: BeginFrame; the components' Start; for each physics step their FixedUpdate, then FixedStep;
// their Update; routines; Update; their LateUpdate; LateUpdate; destruction; EndFrame.
class System : public Tracked {
 public:
  // Within each of those phases, systems run in this order.
  enum class Order { Input, Pointer, Scenes, Assets, Default, Tweens, Animation, Physics, Cameras, Canvas };

  virtual ~System() = default;

  virtual Order GetOrder() const { return Order::Default; }
  virtual void BeginFrame() {}
  virtual void FixedStep() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void EndFrame() {}
  virtual void OnPause(bool /*paused*/) {}
};

}  // namespace Engine
