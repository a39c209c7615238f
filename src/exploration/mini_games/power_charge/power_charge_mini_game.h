#pragma once

#include <string>

#include "exploration/mini_games/mini_game.h"

namespace Brinehold {

// The parts of the meter, from the best outwards.
enum class PowerZone { Green, Orange, Red, Other, Empty };

// Keep a meter in its green zone until the survivor is in, or the time is up.
class PowerChargeMiniGame final : public MiniGame {
 public:
  explicit PowerChargeMiniGame(const PowerChargeMiniGameSettings& settings)
      : MiniGame(settings),
        _targetAreaPosition(settings.targetAreaPosition),
        _currentDuration(settings.maxDuration) {}

  // Shares of the meter. An orange zone, and then a red one, lie on either side of the green.
  float TargetAreaPosition() const { return _targetAreaPosition; }
  float OrangeAreaSize() const { return TargetAreaSize() / 2; }
  float RedAreaSize() const { return TargetAreaSize() / 4; }
  // From the middle of the green to the outer edge of one of the three colours.
  float Reach(PowerZone zone) const;
  // A border belongs to the outer of its two colours.
  PowerZone ZoneOf(float fill) const;

  float CurrentDuration() const { return _currentDuration; }
  std::string GetCurrentDurationDesc() const;
  bool IsRunning() const { return _currentDuration > 0; }
  void UpdateDuration(float deltaTime) { _currentDuration -= deltaTime; }
  // Ends the game if the time is up, and returns whether it is.
  bool OnTimeRunsOut(bool isOnGreenBar);
  void OnMiniGameSucceed() { OnSucceed.Raise(); }

 private:
  float _targetAreaPosition;
  float _currentDuration;  // Seconds left.
};

}  // namespace Brinehold
