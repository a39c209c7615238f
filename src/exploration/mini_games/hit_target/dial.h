#pragma once

#include "engine/scene/component.h"
#include "shell/kit/kit_fwd.h"

namespace Brinehold {

class Sparkles;

// A ship's wheel with a green arc and a needle. Angles are degrees, clockwise from the top.
class Dial final : public Engine::Component {
 public:
  static constexpr float Diameter = 520;

  void Build(Kit& ui);

  void ShowTarget(float start, float shareOfTurn);
  // The arc lights up while the needle is on it.
  void ShowPointer(float angle, bool isOnTarget);
  void ShowHit();
  void ShowMiss();

 private:
  Ref<Ui::Shape> _target;
  Ref<Engine::Object> _pointer;
  Ref<Sparkles> _sparkles;
};

}  // namespace Brinehold
