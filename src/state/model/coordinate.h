#pragma once

#include <string>

namespace Brinehold {

struct CoordinateDTO;

// A place on the earth, in degrees; north and east are positive.
struct Coordinate {
  static constexpr double EarthRadiusInMeters = 6371000.0;
  static constexpr double EarthRadiusKm = 6371.0;
  static constexpr double RadiansPerDegree = 0.017453292519943295;
  static constexpr double DegreesPerRadian = 57.29577951308232;

  double latitude = 0;
  double longitude = 0;

  constexpr Coordinate() = default;
  constexpr Coordinate(double latitude, double longitude) : latitude(latitude), longitude(longitude) {}
  explicit Coordinate(const CoordinateDTO& record);

  // Distances along the great circle.
  static double HaversineDistanceInMeters(const Coordinate& a, const Coordinate& b);
  static double HaversineDistanceInKilometers(const Coordinate& a, const Coordinate& b);

  bool IsValid() const;
  // The place that lies so many metres to the north and to the east.
  Coordinate CalculateCoordinate(double latitudeOffsetInMeters, double longitudeOffsetInMeters) const;
  std::string ToString() const;

  bool operator==(const Coordinate&) const = default;
};

}  // namespace Brinehold
