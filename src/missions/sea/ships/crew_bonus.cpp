/*
 * Averages the primary stat of the hired crew of one role into a share from 0 to 1, and raises a
 * ship's figure by such a share.
 */
#include "missions/sea/ships/crew_bonus.h"

#include "engine/core/math.h"
#include "state/services/crew_service.h"
#include "state/services/game_services_manager.h"

namespace Brinehold {
namespace {

constexpr float BestPrimaryStat = 10;

}  // namespace

float CalculateAverageStatForCrew(CrewMemberType type) {
  const Crew::Members members =
      GameServicesManager::Instance().GetCrewService().GetCrew().GetCrewMembersPlayerHaveByType(type);
  // Without this, an empty crew would divide 0 by 0.
  if (members.empty()) return 0;
  float sum = 0;
  for (const auto& member : members) sum += static_cast<float>(member->CrewMemberPreset->primaryStatValue);
  // Stats of 4 and 8 average 6, which gives 0.6.
  return Engine::Clamp01(sum / static_cast<float>(members.size()) / BestPrimaryStat);
}

float CalculateFinalStat(float current, float normalized, float maxMultiplier) {
  // A figure of 140 with a share of 0.5 and a multiplier of 1.5 becomes 140 + 140 * 0.5 * 0.5 =
  // 175.
  return current + current * (maxMultiplier - 1) * Engine::Clamp01(normalized);
}

}  // namespace Brinehold
