#pragma once

#include "exploration/animations/mini_game_activity_animation.h"

namespace Engine {
class Animator;
}  // namespace Engine

namespace Brinehold {

// A survivor cheers, or falls in and is swept away.
class SurvivorAnimation final : public MiniGameActivityAnimation {
 public:
  // `carrier` holds the model and faces the ship; it is what the current takes.
  explicit SurvivorAnimation(Engine::Object& carrier) : _carrier(carrier) {}

  void ShowDefeatAnimation();
  void RunSuccessAnimation(Engine::Action onComplete) override;
  void RunFailAnimation(Engine::Action onComplete) override;

 private:
  void Assemble() override;

  Engine::Ref<Engine::Object> _carrier;
  Engine::Ref<Engine::Animator> _animator;
};

}  // namespace Brinehold
