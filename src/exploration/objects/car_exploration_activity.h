#pragma once

namespace Brinehold {

// Something that counts as found when the car passes it.
class ICarExplorationActivity {
 public:
  virtual ~ICarExplorationActivity() = default;

  virtual void OnCarExplorationActivityFound() = 0;
};

}  // namespace Brinehold
