#pragma once

#include <utility>
#include <vector>

#include "engine/scene/component.h"

namespace Brinehold {

class Cloud;

// A bank of clouds over something that the player has not reached yet.
class SimpleClouds final : public Engine::Component {
 public:
  struct Settings {
    int CloudCount = 100;
    Engine::Vec2 AreaSize{0};            // Half the extents along X and Z.
    std::pair<float, float> CloudSize;   // The smallest and the largest scale.
    std::pair<float, float> AreaHeight;  // The lowest and the highest.
  };

  explicit SimpleClouds(Settings settings) : _settings(settings) {}

  // Keeps the clouds that there are, unless it is told to draw new ones.
  void ShowClouds(bool forceRegenerate);
  void HideClouds(bool clear);

 private:
  void GenerateClouds();
  void ClearClouds();

  Settings _settings;
  std::vector<Engine::Ref<Cloud>> _clouds;
};

}  // namespace Brinehold
