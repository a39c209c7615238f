#pragma once

#include <string>
#include <vector>

#include "hosts/common/geo_point.h"

namespace Brinehold::Drive {

struct RoutePoint {
  GeoPoint Place;
  double Seconds = 0;  // After the route's first point.
};

// The track points of a GPX file, or else its route points. A point with no time stamp, or one that goes
// back in time, follows the one before after a second. Throws Failure when the file holds no route.
std::vector<RoutePoint> ReadGpx(const std::string& path);

}  // namespace Brinehold::Drive
