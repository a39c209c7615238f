/*
 * Holds a latitude and a longitude copied from a Coordinate, and hands both by name to whichever
 * visitor is passed to Members.
 */
#pragma once

#include "state/model/coordinate.h"

namespace Brinehold {

struct CoordinateDTO {
  double latitude = 0;
  double longitude = 0;

  CoordinateDTO() = default;
  CoordinateDTO(double latitude, double longitude) : latitude(latitude), longitude(longitude) {}
  explicit CoordinateDTO(const Coordinate& place) : CoordinateDTO(place.latitude, place.longitude) {}

  static void Members(auto& self, auto& member) {
    member("latitude", self.latitude);
    member("longitude", self.longitude);
  }
};

}  // namespace Brinehold
