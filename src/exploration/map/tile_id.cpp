/*
 * Converts between coordinates and tile numbers of the Web-Mercator map, at one fixed zoom. Both
 * directions measure the projected latitude in degrees, so that one linear formula serves columns
 * and rows alike.
 */
#include "exploration/map/tile_id.h"

#include <algorithm>
#include <cmath>

namespace Brinehold {
namespace {

constexpr double FullTurn = 360;
// Far enough past the map's edge at 85.05 degrees that no tile exists there.
constexpr double FarthestLatitude = 86;

void FillIn(std::string& pattern, std::string_view placeholder, int value) {
  for (size_t at; (at = pattern.find(placeholder)) != std::string::npos;)
    pattern.replace(at, placeholder.size(), std::to_string(value));
}

}  // namespace

TileId TileId::At(Coordinate place) {
  const double latitude = std::clamp(place.latitude, -FarthestLatitude, FarthestLatitude);
  const double northing =
      std::asinh(std::tan(latitude * Coordinate::RadiansPerDegree)) * Coordinate::DegreesPerRadian;
  // Longitude 0 gives 0.5 * 32768 = 16384, the first column east of the middle. Rows count
  // southwards, which is why the northing goes in negated.
  const auto fromMiddle = [](double degrees) {
    return static_cast<int>(std::floor((0.5 + degrees / FullTurn) * WorldSide));
  };
  return TileId{}.Moved(fromMiddle(place.longitude), fromMiddle(-northing));
}

// Adding a whole turn first keeps the remainder positive: one step west of column 0 is 32767 %
// 32768, the last column. East must not be below -WorldSide.
TileId TileId::Moved(int east, int south) const { return {(X + east + WorldSide) % WorldSide, Y + south}; }

Coordinate TileId::NorthWest() const {
  const auto degreesOf = [](double tiles) { return (tiles / WorldSide - 0.5) * FullTurn; };
  const double northing = -degreesOf(Y) * Coordinate::RadiansPerDegree;
  return {std::atan(std::sinh(northing)) * Coordinate::DegreesPerRadian, degreesOf(X)};
}

std::string TileId::Url(std::string pattern) const {
  FillIn(pattern, "{z}", Zoom);
  FillIn(pattern, "{x}", X);
  FillIn(pattern, "{y}", Y);
  return pattern;
}

}  // namespace Brinehold
