#pragma once

#include <vector>

#include "engine/core/random.h"
#include "shell/kit/kit_fwd.h"

namespace Brinehold {

// Particles for the interface: small pictures thrown from the middle of its object.
class Sparkles final : public Engine::Component {
 public:
  // Lengths are canvas units. Each particle gets between half and all of the size, speed and lifetime.
  struct Style {
    Sprite Picture{"shapes/sparkle"};
    Engine::Color Tint = Engine::Colors::White;
    float Size = 80;
    float Speed = 900;
    float Spread = 180;  // Degrees to either side of straight up.
    float Radius = 0;    // How far from the middle they may be born.
    float Gravity = 0;
    float Drag = 2;  // The rate at which speed is lost, for each second.
    float Lifetime = 1.2f;
  };

  void Burst(const Style& style, int count);
  // Throws so many a second from now on.
  void Flow(const Style& style, float rate);

 private:
  struct Particle {
    Ref<Ui::Image> Picture;
    Engine::Vec2 Velocity{0};
    float Spin = 0;
    float Gravity = 0;
    float Drag = 0;
    float Lifetime = 0;
    float Age = 0;
  };

  void Assemble() override;
  void Update() override;

  Particle& SpareParticle();
  float UpTo(float most) { return _random.Range(most / 2, most); }

  std::vector<Particle> _particles;
  Engine::RandomSource _random;  // Its own, so that a change of looks never changes the game's luck.
  Style _flow;
  float _rate = 0;
  float _owed = 0;  // The fraction of a particle left over from the last frame.
};

}  // namespace Brinehold
