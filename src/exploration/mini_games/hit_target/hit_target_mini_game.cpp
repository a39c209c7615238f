/*
 * Keeps the score of the game: hits in a row and misses left. Init must place the arc before OnHit
 * can judge a tap. OnHit reports its result through events but does not end a lost game; for that
 * the caller asks CheckIfGameFailed after a miss.
 */
#include "exploration/mini_games/hit_target/hit_target_mini_game.h"

#include "engine/core/math.h"
#include "state/util/random_numbers.h"

namespace Brinehold {

HitTargetMiniGame::HitTargetMiniGame(const HitTargetMiniGameSettings& settings)
    : MiniGame(settings),
      _numberOfAttempts(settings.numberOfAttempts),
      _requiredTargetHits(settings.GetRequiredHitsCount()),
      _pointerSpeed(settings.pointerSpeed) {}

float HitTargetMiniGame::NormalizeAngle(float degrees) {
  constexpr float StepsPerDegree = 10;
  // Rounding comes before wrapping, so 359.96 becomes 3600 steps and then 0, not 360.
  const auto steps = static_cast<float>(Engine::RoundToInt(degrees * StepsPerDegree));
  return Engine::Repeat(steps, FullTurn * StepsPerDegree) / StepsPerDegree;
}

float HitTargetMiniGame::Init() {
  const float arc = TargetAreaSize() * FullTurn;
  // Keeps the arc from crossing the top, so IsOnTarget can compare plainly. A share of 0.25 makes
  // an arc of 90 and a start of at most 270.
  const auto start = static_cast<float>(Randomizer::GetRandomNumber(0, static_cast<int>(FullTurn - arc)));
  _targetCorrectRotationRanges = {start, start + arc};
  return start;
}

bool HitTargetMiniGame::IsOnTarget(float angle) const {
  return _targetCorrectRotationRanges.first <= angle && angle <= _targetCorrectRotationRanges.second;
}

bool HitTargetMiniGame::OnHit(float pointerZRotation) {
  if (!IsOnTarget(pointerZRotation)) {
    _currentTargetHits = 0;
    --_numberOfAttempts;
    OnAttemptFailed.Raise();
    return false;
  }
  ++_currentTargetHits;
  (IsGameSuccessful() ? OnSucceed : OnAttemptSuccess).Raise();
  return true;
}

bool HitTargetMiniGame::CheckIfGameFailed() {
  if (_numberOfAttempts > 0) return false;
  OnEnded.Raise();
  return true;
}

}  // namespace Brinehold
