/*
 * Builds an animator on the model in the constructor, and the four public methods drive it through
 * its parameters. On waking, a timed routine calls those same methods in turn, so the clips follow
 * each other without input.
 */
#include "missions/land/units/land_battle_visual_character_controller.h"

namespace Brinehold {
namespace {

using Engine::Seconds;

// The transitions and the setters must use the same spelling. UnitFigure's own names begin with a
// capital, so the two sets don't mix.
constexpr char IsRunningParam[] = "isRunning";
constexpr char IsAttackingParam[] = "isAttacking";
constexpr char IsGettingHitParam[] = "isGettingHit";
constexpr float OpeningSeconds = 1;
constexpr float PauseSeconds = 3;

}  // namespace

LandBattleVisualCharacterController::LandBattleVisualCharacterController(Engine::Object& activeVisualObject)
    : _animator(activeVisualObject.Add<Engine::Animator>()
                    .While(IsRunningParam, "Idle", "Walk")
                    .OnTrigger(IsAttackingParam, "Attack")
                    .Then("Attack", "Idle")
                    .OnTrigger(IsGettingHitParam, "Hit")
                    .Then("Hit", "Idle")) {}

void LandBattleVisualCharacterController::StartRunningAnimation() {
  _animator->SetBool(IsRunningParam, true);
}
void LandBattleVisualCharacterController::StopRunningAnimation() {
  _animator->SetBool(IsRunningParam, false);
}
void LandBattleVisualCharacterController::PlayAttackingAnimation() {
  // A trigger needs no stop call: the transition built with Then leads back to Idle.
  _animator->SetTrigger(IsAttackingParam);
}
void LandBattleVisualCharacterController::PlayGettingHitAnimation() {
  _animator->SetTrigger(IsGettingHitParam);
}

// Counted from the start, walking begins at 1 second and ends at 4, the attack comes at 7 and the
// hit at 10.
Engine::Routine LandBattleVisualCharacterController::Perform() {
  co_await Seconds{OpeningSeconds};
  StartRunningAnimation();
  co_await Seconds{PauseSeconds};
  StopRunningAnimation();
  co_await Seconds{PauseSeconds};
  PlayAttackingAnimation();
  co_await Seconds{PauseSeconds};
  PlayGettingHitAnimation();
}

}  // namespace Brinehold
