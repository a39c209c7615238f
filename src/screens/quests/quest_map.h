#pragma once

#include <optional>
#include <string>

#include "engine/scene/object.h"
#include "state/model/coordinate.h"

namespace Brinehold {

// What the quest screens need of the exploration map. They look for a component of the scene that implements
// it, and show no distances without one.
class IQuestMap {
 public:
  virtual ~IQuestMap() = default;

  virtual Engine::Object& PlayerShip() = 0;
  // Where the ship really is while it is shown moored in the bay.
  virtual Engine::Vec3 BeforeDockPosition() = 0;
  // Nothing unless that island or anchor is placed around the ship at present.
  virtual std::optional<Engine::Vec3> FindPlacedIsland(const std::string& locationId) = 0;
  virtual Engine::Vec3 ToScenePosition(Coordinate coordinate) = 0;

  // The scene position of a registered island or anchor, however far away. Nothing for any other place, nor
  // for an island whose coordinate has not been fetched in this run.
  std::optional<Engine::Vec3> LocateDestination(const std::string& destinationId);
};

// Whole metres: "412 m".
std::string DistanceText(Engine::Vec3 from, Engine::Vec3 to);

}  // namespace Brinehold
