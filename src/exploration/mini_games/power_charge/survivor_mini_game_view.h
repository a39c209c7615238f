#pragma once

#include <memory>

#include "exploration/mini_games/mini_game_view.h"
#include "exploration/mini_games/power_charge/power_charge_mini_game_view.h"

namespace Engine {
class Mesh;
class ParticleSystem;
}  // namespace Engine

namespace Brinehold {

// The raft, and the rope by which it is hauled to the ship.
class SurvivorMiniGameView final : public MiniGameView, public IPowerChargeMiniGameView {
 public:
  static constexpr float DistanceFromShipToRescue = 10;
  static constexpr float BaseRescueSpeed = 4;  // At full power.

  SurvivorMiniGameView() : MiniGameView(ModelScale) {}

  float Distance() const override { return 30; }

  void RunView() override;
  bool UpdateView(float power) override;
  void OnSuccess(Engine::Action onCompleted) override;
  void OnFail(Engine::Action onCompleted) override;

 private:
  static constexpr float ModelScale = 1.35f;

  void Assemble() override;
  MiniGameActivityAnimation& AddAnimation(Engine::Object& model) override;
  void Release() override;

  Engine::Ref<Engine::Object> _rope;  // Shown while the raft is being pulled.
  std::shared_ptr<Engine::Mesh> _ropeMesh;
  Engine::Ref<Engine::ParticleSystem> _spray;
  float _tension = 0;
};

}  // namespace Brinehold
