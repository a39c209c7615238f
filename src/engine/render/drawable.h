#pragma once

#include "engine/scene/component.h"

namespace Engine {

class DrawList;

// A component that cameras see while it is running. An override of OnEnable or OnDisable calls the base's.
class Drawable : public Component {
 public:
  // Called for each camera that shows the object's layer. Leaving out what it cannot see is up to this.
  virtual void Submit(DrawList& list) = 0;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Renderer;
  size_t _slot = 0;
};

}  // namespace Engine
