/*
 * Reads and checks a position in degrees, and moves it by meters on a round earth, accurately
 * enough for short steps.
 */
#include "hosts/common/geo_point.h"

#include <algorithm>
#include <cmath>

#include "hosts/common/parsing.h"

namespace Brinehold {
namespace {

constexpr double RadiansPerDegree = M_PI / 180;
// About 111,195 meters.
constexpr double MetersPerDegree = 6371000 * RadiansPerDegree;
// Walking stops short of the poles, where east has no meaning.
constexpr double FarthestLatitude = 89.9;

}  // namespace

std::optional<GeoPoint> GeoPoint::Parse(std::string_view text) {
  const size_t comma = text.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  const auto latitude = ParseNumber(text.substr(0, comma));
  const auto longitude = ParseNumber(text.substr(comma + 1));
  if (!latitude || !longitude) return std::nullopt;

  const GeoPoint point{*latitude, *longitude};
  return point.IsValid() ? std::optional(point) : std::nullopt;
}

// NaN fails both comparisons, so it is not valid either.
bool GeoPoint::IsValid() const { return std::abs(Latitude) <= 90 && std::abs(Longitude) <= 180; }

GeoPoint GeoPoint::Moved(double metersEast, double metersNorth) const {
  const double latitude =
      std::clamp(Latitude + metersNorth / MetersPerDegree, -FarthestLatitude, FarthestLatitude);
  // Degrees of longitude shrink towards the poles: at latitude 60 the cosine is 0.5, so the same
  // step east covers twice the degrees it would at the equator.
  const double longitude = Longitude + metersEast / (MetersPerDegree * std::cos(latitude * RadiansPerDegree));
  // Wraps across the date line: 180.5 becomes -179.5.
  return {latitude, std::remainder(longitude, 360.0)};
}

}  // namespace Brinehold
