#pragma once

#include <optional>

#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "missions/sea/sea_fwd.h"

namespace Brinehold {

// Tells a finger's taps, double taps and pulls apart. A touch that begins on the interface is none of them;
// one that begins on the sea may end anywhere.
class ShipControls final : public Engine::Component {
 public:
  static constexpr float HeldThreshold = 0.15f;  // Seconds.
  static constexpr float DoubleTapThreshold = 0.2f;

  // These two take the half of the screen: -1 for the left, +1 for the right.
  Engine::Event<float> OnTapped;  // Once it is too late for a second tap.
  Engine::Event<float> OnDoubleTapped;
  // In every frame of a long press, with where it began and where it is, in pixels.
  Engine::Event<Engine::Vec2, Engine::Vec2> OnPulled;
  Engine::Event<> OnLetGo;
  Engine::Event<> OnPullCanceled;

  // While false, two quick taps are two taps.
  bool AcceptsDoubleTap = true;

 private:
  struct Press {
    int TouchId;
    double Time;
    Engine::Vec2 Position;
  };

  void Update() override;
  void Begin(const Engine::Touch& touch);
  void Follow(const Engine::Touch& touch);

  std::optional<Press> _press;
  std::optional<double> _lastTapTime;
  Engine::Tween _singleTapCheck;
};

}  // namespace Brinehold
