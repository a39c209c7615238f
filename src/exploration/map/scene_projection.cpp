#include "exploration/map/scene_projection.h"

namespace Brinehold {
namespace {

constexpr double Diameter = 2 * Coordinate::EarthRadiusInMeters;
// Keeps the far side of the earth, which this projection sends to infinity, a finite way off.
constexpr double LeastNearness = 1e-6;

// Unit vectors in the earth's own frame, for someone who stands at a place.
struct Bearings {
  explicit Bearings(Coordinate place) {
    const double latitude = glm::radians(place.latitude);
    const double longitude = glm::radians(place.longitude);
    Up = {std::cos(latitude) * std::cos(longitude), std::cos(latitude) * std::sin(longitude),
          std::sin(latitude)};
    East = {-std::sin(longitude), std::cos(longitude), 0};
    North = glm::cross(Up, East);
  }

  glm::dvec3 Up, East, North;
};

}  // namespace

Engine::Vec3 SceneProjection::ToScene(Coordinate place) const {
  const Bearings origin{_origin};
  const glm::dvec3 point = Bearings{place}.Up;
  const double nearness = 1 + glm::dot(point, origin.Up);
  if (nearness < LeastNearness) return {Diameter / std::sqrt(LeastNearness), 0, 0};

  const double scale = Diameter / nearness;
  return {_position.x + scale * glm::dot(point, origin.East), 0,
          _position.z + scale * glm::dot(point, origin.North)};
}

Coordinate SceneProjection::ToPlace(Engine::Vec3 position) const {
  const Bearings origin{_origin};
  const glm::dvec3 flat = (glm::dvec3{position} - glm::dvec3{_position}) / Diameter;
  const glm::dvec3 point = 2 * flat.x * origin.East + 2 * flat.z * origin.North +
                           (1 - flat.x * flat.x - flat.z * flat.z) * origin.Up;
  return {glm::degrees(std::atan2(point.z, std::hypot(point.x, point.y))),
          glm::degrees(std::atan2(point.y, point.x))};
}

}  // namespace Brinehold
