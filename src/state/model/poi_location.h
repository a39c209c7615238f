#pragma once

#include <optional>
#include <string>

#include "state/model/coordinate.h"

namespace Brinehold {

// A real place near the player, on which an island stands.
struct POILocation {
  std::string LocationId;  // The OpenStreetMap element's id.
  double Latitude = 0;
  double Longitude = 0;
  std::optional<std::string> LocationName;

  Coordinate GetCoordinate() const { return {Latitude, Longitude}; }
};

}  // namespace Brinehold
