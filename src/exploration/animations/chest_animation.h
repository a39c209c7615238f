#pragma once

#include "exploration/animations/mini_game_activity_animation.h"

namespace Brinehold {

// A chest rattles, springs open or sinks. Lengths are in the model's own units.
class ChestAnimation final : public MiniGameActivityAnimation {
 public:
  static constexpr float SinkChestYPosition = -5;
  static constexpr float PadLockBodyYPosition = -0.25f;

  void RunAttemptFailAnimation();
  void RunSuccessAnimation(Engine::Action onComplete) override;
  void RunFailAnimation(Engine::Action onComplete) override;

 private:
  void Assemble() override;
  void ShowTreasure();

  Engine::Ref<Engine::Object> _shakeAnimationTarget;
  Engine::Ref<Engine::Object> _chestLid;
  Engine::Ref<Engine::Object> _padlockBody;  // A chest may have none.
};

}  // namespace Brinehold
