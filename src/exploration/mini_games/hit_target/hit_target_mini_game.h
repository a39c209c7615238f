#pragma once

#include <utility>

#include "exploration/mini_games/mini_game.h"

namespace Brinehold {

// Stop a turning pointer on an arc, so many times in a row. Angles are degrees, clockwise from the top.
class HitTargetMiniGame final : public MiniGame {
 public:
  static constexpr float FullTurn = 360;

  explicit HitTargetMiniGame(const HitTargetMiniGameSettings& settings);

  // Into [0, 360), to a tenth of a degree.
  static float NormalizeAngle(float degrees);

  // The misses that are still allowed.
  int NumberOfAttempts() const { return _numberOfAttempts; }
  int RequiredTargetHits() const { return _requiredTargetHits; }
  int CurrentTargetHits() const { return _currentTargetHits; }
  float PointerSpeed() const { return _pointerSpeed; }
  bool IsOnTarget(float angle) const;
  bool IsGameSuccessful() const { return _currentTargetHits >= _requiredTargetHits; }

  // Draws the arc for an attempt, and returns where it starts.
  float Init();
  // Scores a tap; true for a hit.
  bool OnHit(float pointerZRotation);
  // Raises OnEnded if so.
  bool CheckIfGameFailed();

  Engine::Event<> OnAttemptFailed;
  Engine::Event<> OnAttemptSuccess;  // A hit that does not win yet.

 private:
  int _numberOfAttempts;
  int _requiredTargetHits;
  int _currentTargetHits = 0;
  float _pointerSpeed;
  std::pair<float, float> _targetCorrectRotationRanges;
};

}  // namespace Brinehold
