#pragma once

namespace Brinehold {

// What the power of the meter pulls on.
class IPowerChargeMiniGameView {
 public:
  virtual ~IPowerChargeMiniGameView() = default;

  virtual void RunView() = 0;
  // One frame's pull, with a power from 0 to 1. True once the rescue is complete.
  virtual bool UpdateView(float power) = 0;
};

}  // namespace Brinehold
