#pragma once

#include "shell/kit/health_bar.h"

namespace Brinehold {

// What floats over a unit's head: its hit points, and a sign of what the player can do to it.
class UnitTag final : public Engine::Component {
 public:
  explicit UnitTag(HealthBar::Side side) : _side(side) {}

  void Initialize(int maximum);
  void UpdateHpBar(int hitPoints);
  // An empty icon takes the sign away.
  void ShowSign(const Sprite& icon, Engine::Color color);
  // The arrow over the selected unit.
  void ShowPointer(bool isShown) { _pointer->SetActive(isShown); }

 private:
  void Assemble() override;
  void BuildSign(Kit& ui);
  void BuildPointer(Kit& ui);

  HealthBar::Side _side;
  Ref<HealthBar> _healthBar;
  Ref<Ui::Label> _number;
  Ref<Ui::Shape> _sign;
  Ref<Ui::Image> _signIcon;
  Ref<Engine::Object> _pointer;
};

}  // namespace Brinehold
