#pragma once

#include "shell/kit/kit_fwd.h"

namespace Brinehold {

// A unit's hit points over its head, and beside them a sign of what the player can do with it.
class HealthBar final : public Engine::Component {
 public:
  explicit HealthBar(Engine::Color color) : _color(color) {}

  void Initialize(int maximum);
  // The part that is lost stays pale for a moment, and drains.
  void UpdateTo(int value);
  // An empty icon takes the sign away.
  void ShowSign(const Sprite& icon, Engine::Color color);

 private:
  void Assemble() override;

  Engine::Color _color;
  int _maximum = 1;
  Ref<Ui::Shape> _fill, _loss, _sign;
  Ref<Ui::Image> _signIcon;
  Ref<Ui::Label> _number;
};

}  // namespace Brinehold
