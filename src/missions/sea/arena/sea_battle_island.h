#pragma once

#include <string>

#include "engine/tween/tween.h"
#include "missions/sea/sea_fwd.h"

namespace Brinehold {

// An island of the arena. The player's ship is damaged on its shore and thrown back.
class SeaBattleIsland final : public Engine::Component {
 public:
  static constexpr float Radius = 30;
  static constexpr int Damage = 5;

  explicit SeaBattleIsland(std::string model) : _modelAddress(std::move(model)) {}

  void ImpactWithShip(MiniGamePlayerShip& ship);

 private:
  void Assemble() override;

  std::string _modelAddress;
  Ref<Engine::Object> _groundModel;
  Engine::Tween _jolt;
};

// The trigger around an island, on a child of it.
class IslandTriggerArea final : public Engine::Component {
 private:
  void Assemble() override;
};

}  // namespace Brinehold
