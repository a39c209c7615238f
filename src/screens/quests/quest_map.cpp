/*
 * Turns a destination id into a scene position, trying the nearest source first, and words a
 * distance for display.
 */
#include "screens/quests/quest_map.h"

#include <fmt/core.h>

#include "state/services/api_manager.h"
#include "state/services/exploration_service.h"
#include "state/services/game_services_manager.h"
#include "state/services/general_services_manager.h"

namespace Brinehold {

std::optional<Engine::Vec3> IQuestMap::LocateDestination(const std::string& destinationId) {
  const Exploration& exploration = GameServicesManager::Instance().GetExplorationService().GetExploration();
  const std::shared_ptr<AnchorLocation> anchor = exploration.FindAnchor(destinationId);
  if (!anchor && !exploration.IsIslandRegisteredAlready(destinationId)) return std::nullopt;

  // An island already placed in the scene gives its position directly. Otherwise a stored
  // coordinate is converted, the anchor's if there is one, else that of the matching point.
  if (const auto placed = FindPlacedIsland(destinationId)) return placed;
  if (anchor) return ToScenePosition(anchor->Location());
  for (const POILocation& point : GeneralServicesManager::GetAPIManager().GetCurrentPoiLocations(0)) {
    if (point.LocationId == destinationId) return ToScenePosition(point.GetCoordinate());
  }
  return std::nullopt;
}

std::string DistanceText(Engine::Vec3 from, Engine::Vec3 to) {
  // The cast drops the fraction: 412.9 becomes "412 m".
  return fmt::format("{0} m", static_cast<int64_t>(glm::distance(from, to)));
}

}  // namespace Brinehold
