/*
 * Holds the rules of the power game: which zone a fill falls in, and what the end of the time
 * means. Positions and sizes are shares of the meter, and each zone is measured from the middle of
 * the green.
 */
#include "exploration/mini_games/power_charge/power_charge_mini_game.h"

#include <fmt/core.h>

#include <algorithm>

namespace Brinehold {

float PowerChargeMiniGame::Reach(PowerZone zone) const {
  float reach = TargetAreaSize() / 2;
  if (zone >= PowerZone::Orange) reach += OrangeAreaSize();
  if (zone >= PowerZone::Red) reach += RedAreaSize();
  return reach;
}

// The edges are reckoned outwards from those of the green, so that a fill that lies on one is on it exactly.
PowerZone PowerChargeMiniGame::ZoneOf(float fill) const {
  if (fill <= 0) return PowerZone::Empty;
  const float greenLow = _targetAreaPosition - TargetAreaSize() / 2;
  const float greenHigh = _targetAreaPosition + TargetAreaSize() / 2;
  const float orangeLow = greenLow - OrangeAreaSize();
  const float orangeHigh = greenHigh + OrangeAreaSize();
  // Strict, unlike the tests below, so red keeps its own outer edge.
  if (fill < orangeLow - RedAreaSize() || fill > orangeHigh + RedAreaSize()) return PowerZone::Other;
  if (fill <= orangeLow || fill >= orangeHigh) return PowerZone::Red;
  if (fill <= greenLow || fill >= greenHigh) return PowerZone::Orange;
  return PowerZone::Green;
}

std::string PowerChargeMiniGame::GetCurrentDurationDesc() const {
  return fmt::format("{:.2f}", std::max(_currentDuration, 0.0f));
}

bool PowerChargeMiniGame::OnTimeRunsOut(bool isOnGreenBar) {
  // Once the time is up, each further call would raise the outcome again, so the caller has to
  // stop at the first true.
  if (IsRunning()) return false;
  (isOnGreenBar ? OnSucceed : OnEnded).Raise();
  return true;
}

}  // namespace Brinehold
