#pragma once

#include "engine/animation/animator.h"

namespace Brinehold {

// For looking at a character model by itself: runs it through its clips, once.
class LandBattleVisualCharacterController final : public Engine::Component {
 public:
  // The model must have no animator yet.
  explicit LandBattleVisualCharacterController(Engine::Object& activeVisualObject);

  void StartRunningAnimation();
  void StopRunningAnimation();
  void PlayAttackingAnimation();
  void PlayGettingHitAnimation();

 private:
  void Awake() override { StartRoutine(Perform()); }
  Engine::Routine Perform();

  Engine::Ref<Engine::Animator> _animator;
};

}  // namespace Brinehold
