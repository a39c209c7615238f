#pragma once

namespace Hexmarch {

class IGraphNode {
 public:
  virtual ~IGraphNode() = default;
  // In steps, whatever lies between.
  virtual int GetDistance(const IGraphNode& other) const = 0;
};

}  // namespace Hexmarch
