/*
 * Joins the rules in HitTargetMiniGame to the Dial that shows them, and holds the needle's angle
 * and whether it is stopped.
 */
#pragma once

#include "exploration/mini_games/hit_target/hit_target_mini_game.h"
#include "exploration/mini_games/mini_game_controller.h"

namespace Brinehold {

class Dial;

// Turns the dial's pointer, and stops it at a tap.
class HitTargetMiniGameController final : public MiniGameController {
 public:
  explicit HitTargetMiniGameController(const HitTargetMiniGameSettings& settings) : _game(settings) {}

  void Build(Kit& ui);
  // The narrower return type lets callers reach the attempt events without a cast.
  HitTargetMiniGame& GetMiniGame() override { return _game; }
  void Launch() override;

  // The angle used for scoring, rounded to a tenth of a degree.
  float PointerAngle() const { return HitTargetMiniGame::NormalizeAngle(_angle); }
  // Between a tap and the next attempt.
  bool IsStopped() const { return _isStopped; }

 private:
  void Update() override;
  void OnTap() override;

  void OnTargetHit();
  void OnTargetMissed();
  void StartAttempt();
  void ScheduleNextAttempt(float seconds);
  void RefreshAttemptsText(bool animate);
  void RefreshHitsText(bool animate);

  HitTargetMiniGame _game;
  Ref<Dial> _dial;
  Ref<Ui::Label> _hitsText;
  // Kept unrounded, so that frame steps below a tenth of a degree still add up.
  float _angle = 0;
  bool _isStopped = false;
};

}  // namespace Brinehold
