#pragma once

#include <optional>
#include <string>
#include <vector>

#include "hosts/common/geo_point.h"

namespace Brinehold::Drive {

// A receiver's horizontal error in metres for each unit of its horizontal dilution of precision, as gpsd
// reckons it.
constexpr float MetersPerDilution = 19;

struct RoutePoint {
  GeoPoint Place;
  double Seconds = 0;                   // After the route's first point.
  std::optional<float> AccuracyMeters;  // Told by the point's dilution of precision, if it has one.
};

// The track points of a GPX file, or else its route points. A point with no time stamp, or one that goes
// back in time, follows the one before after a second. Throws Failure when the file holds no route, or a
// dilution of precision that is no number from 0 on.
std::vector<RoutePoint> ReadGpx(const std::string& path);

}  // namespace Brinehold::Drive
