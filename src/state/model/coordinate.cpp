/*
 * Computes great-circle distances and metre offsets on a sphere. Both distance methods scale the
 * same central angle by the radius in their own unit, so their results differ by a factor of 1000.
 * Degrees are turned into radians just before any trigonometry.
 */
#include "state/model/coordinate.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "state/save/coordinate_dto.h"

namespace Brinehold {
namespace {

double Square(double value) { return value * value; }

// The angle between two places, seen from the middle of the earth.
double CentralAngle(const Coordinate& a, const Coordinate& b) {
  const double northward = (b.latitude - a.latitude) * Coordinate::RadiansPerDegree;
  const double eastward = (b.longitude - a.longitude) * Coordinate::RadiansPerDegree;
  // Meridians draw together towards the poles: the factor is 1 on the equator and 0.25 when both
  // places lie at 60 degrees.
  const double narrowing = std::cos(a.latitude * Coordinate::RadiansPerDegree) *
                           std::cos(b.latitude * Coordinate::RadiansPerDegree);
  // Rounding can carry the sum past 1 for opposite places.
  const double haversine =
      std::min(Square(std::sin(northward / 2)) + narrowing * Square(std::sin(eastward / 2)), 1.0);
  // Above 1, the second root would be taken of a negative number and give NaN.
  return 2 * std::atan2(std::sqrt(haversine), std::sqrt(1 - haversine));
}

}  // namespace

Coordinate::Coordinate(const CoordinateDTO& record) : Coordinate(record.latitude, record.longitude) {}

double Coordinate::HaversineDistanceInMeters(const Coordinate& a, const Coordinate& b) {
  return EarthRadiusInMeters * CentralAngle(a, b);
}

double Coordinate::HaversineDistanceInKilometers(const Coordinate& a, const Coordinate& b) {
  return EarthRadiusKm * CentralAngle(a, b);
}

// NaN fails the comparisons, so it counts as invalid.
bool Coordinate::IsValid() const { return std::abs(latitude) <= 90 && std::abs(longitude) <= 180; }

Coordinate Coordinate::CalculateCoordinate(double latitudeOffsetInMeters,
                                           double longitudeOffsetInMeters) const {
  const double north = latitudeOffsetInMeters / EarthRadiusInMeters * DegreesPerRadian;
  // A degree of longitude shrinks with the cosine of the latitude: 1000 m east is about 0.009
  // degrees on the equator and 0.018 at 60 degrees.
  const double east = longitudeOffsetInMeters / EarthRadiusInMeters * DegreesPerRadian /
                      std::cos(latitude * RadiansPerDegree);
  return {latitude + north, longitude + east};
}

std::string Coordinate::ToString() const { return fmt::format("Location: {}, {}", latitude, longitude); }

}  // namespace Brinehold
