#pragma once

#include "shell/kit/kit_fwd.h"

namespace Brinehold {

// A glow with two wheels of rays that turn against each other: the light behind a prize.
class Sunburst final : public Engine::Component {
 public:
  Sunburst(Engine::Color color, float diameter) : _color(color), _diameter(diameter) {}

  void Build(Kit& ui);

 private:
  void Update() override;

  Engine::Color _color;
  float _diameter;
  Ref<Engine::Object> _longRays;
  Ref<Engine::Object> _shortRays;
};

}  // namespace Brinehold
