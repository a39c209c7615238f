#pragma once

#include <optional>
#include <string_view>

namespace Brinehold {

// A place on the earth as a receiver reports it, in degrees.
struct GeoPoint {
  double Latitude = 0;
  double Longitude = 0;

  // Reads "LAT,LON". Gives nothing for a place that is not on the earth.
  static std::optional<GeoPoint> Parse(std::string_view text);

  bool IsValid() const;
  // The place a short step away.
  GeoPoint Moved(double metersEast, double metersNorth) const;
};

}  // namespace Brinehold
