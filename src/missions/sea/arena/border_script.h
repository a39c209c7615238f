#pragma once

#include "missions/sea/sea_fwd.h"

namespace Brinehold {

// One side of the arena: a boom of buoys along its object's X axis, with a wall behind it (towards +Z) that
// throws the player's ship back.
class BorderScript final : public Engine::Component {
 public:
  explicit BorderScript(float length) : _length(length) {}

 private:
  void Assemble() override;
  void BuildBoom();

  float _length;
};

}  // namespace Brinehold
