#include "exploration/mini_games/power_charge/power_charge_mini_game.h"

#include <fmt/core.h>
#include <cmath>

namespace Brinehold {

float PowerChargeMiniGame::Reach(PowerZone zone) const {
  float reach = TargetAreaSize() / 2;
  if (zone >= PowerZone::Orange) reach += OrangeAreaSize();
  if (zone >= PowerZone::Red) reach += RedAreaSize();
  return reach;
}

PowerZone PowerChargeMiniGame::ZoneOf(float fill) const {
  if (fill <= 0) return PowerZone::Empty;
  const float offCentre = std::abs(fill - _targetAreaPosition);
  if (offCentre < Reach(PowerZone::Green)) return PowerZone::Green;
  if (offCentre < Reach(PowerZone::Orange)) return PowerZone::Orange;
  return offCentre <= Reach(PowerZone::Red) ? PowerZone::Red : PowerZone::Other;
}

std::string PowerChargeMiniGame::GetCurrentDurationDesc() const {
  return fmt::format("{:.2f}", std::max(_currentDuration, 0.0f));
}

bool PowerChargeMiniGame::OnTimeRunsOut(bool isOnGreenBar) {
  if (IsRunning()) return false;
  (isOnGreenBar ? OnSucceed : OnEnded).Raise();
  return true;
}

}  // namespace Brinehold
