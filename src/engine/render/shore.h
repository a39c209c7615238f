#pragma once

#include <memory>

#include "engine/render/drawable.h"

namespace Engine {

class Mesh;

// Rings its object with shallows and surf. Models that have a waterline get one by themselves. It fades as
// the object sinks or is lifted out of the sea.
class Shore : public Drawable {
 public:
  // Takes one of Coastline's meshes.
  explicit Shore(std::shared_ptr<Mesh> coast) : _coast(std::move(coast)) {}
  explicit Shore(float radius);

  void Submit(DrawList& list) override;

 private:
  std::shared_ptr<Mesh> _coast;
};

}  // namespace Engine
