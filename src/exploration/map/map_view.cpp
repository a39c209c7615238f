#include "exploration/map/map_view.h"

#include "exploration/map/street_chart.h"

namespace Brinehold {

using namespace Engine;

namespace {

// This far out a float still tells centimetres apart, and a unit is within 0.04 % of a metre.
constexpr double FarthestFromOriginMeters = 250'000;
// Nothing on the map is seen or kept at this distance from the ship.
constexpr float OutOfSight = 5000;

}  // namespace

void MapView::Assemble() { _chart = GetObject().Add<StreetChart>(GetObject().Add<Water>()); }

void MapView::Reach(Coordinate fix) {
  if (!fix.IsValid()) return;
  if (_center && Coordinate::HaversineDistanceInMeters(fix, _projection.Origin()) <= FarthestFromOriginMeters)
    return;

  const bool isMiddleTaken = _center && glm::length(*_center) < OutOfSight;
  _center = isMiddleTaken ? Axis::Right * (2 * OutOfSight) : Vec3{0};
  _projection = SceneProjection{fix, *_center};
  CenterOn(*_center);
}

void MapView::CenterOn(Vec3 position) {
  if (!_center) return;
  _center = position;
  _chart->CenterOn(position, _projection);
}

}  // namespace Brinehold
