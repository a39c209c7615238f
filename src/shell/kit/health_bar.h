#pragma once

#include "engine/tween/tween.h"
#include "shell/kit/kit_fwd.h"

namespace Brinehold {

// Hit points, from 0 to a maximum. What was lost stays pale for a moment before it drains away, and each
// change floats up as a number. Make it with ui.View<HealthBar>(), as a rule on a world canvas.
class HealthBar final : public Engine::Component {
 public:
  static constexpr float Width = 240;
  static constexpr float Height = 44;

  enum class Side { Friend, Foe };

  explicit HealthBar(Side side = Side::Friend) : _side(side) {}
  void Build(Kit& ui);

  // The maximum is also the first value.
  void Initialize(float maximum);
  // Animates damage or healing, whichever the change is.
  void UpdateBar(float value);
  float CurrentValue() const { return _value; }
  float MaxValue() const { return _maximum; }

 private:
  float Share() const { return _maximum > 0 ? _value / _maximum : 0; }
  void ShowChange(float change);

  Side _side;
  float _maximum = 0;
  float _value = 0;
  Ref<Ui::Shape> _trail;
  Ref<Ui::Shape> _fill;
  Ref<Ui::Label> _changeText;
  float _shownChange = 0;  // The balls of one volley add up to one number.
  Engine::Tween _catchUp;
  Engine::Tween _floating;
};

}  // namespace Brinehold
