#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "state/model/coordinate.h"

namespace Brinehold {

// A map of the real world in the scene. Its two conversions undo each other, and a unit is a metre.
class IMapView {
 public:
  virtual ~IMapView() = default;

  virtual Engine::Vec3 LatLngToScene(Coordinate place) const = 0;
  virtual Coordinate SceneToLatLng(Engine::Vec3 position) const = 0;

  // Call with each fix, before converting it. The first becomes the scene's origin, and what is then put on
  // the map never has to move.
  virtual void Reach(Coordinate fix) = 0;
  // Says around which position the map is wanted.
  virtual void CenterOn(Engine::Vec3 position) = 0;
};

// Converts between places on the earth and positions in the scene.
class ILocationHandler {
 public:
  virtual ~ILocationHandler() = default;

  static double CalculateMetricDistance(const Coordinate& a, const Coordinate& b) {
    return Coordinate::HaversineDistanceInMeters(a, b);
  }

  virtual Engine::Vec3 CoordinateToScene(Coordinate coordinate) const = 0;
  virtual Coordinate SceneToCoordinate(Engine::Vec3 position) const = 0;
  virtual std::string GetDistanceDescription(double metricDistance) const = 0;
};

// Converts through the exploration scene's map.
class RealtimeLocationHandler : public Engine::Component, public ILocationHandler {
 public:
  // Every handler then uses this map, for as long as it lives.
  static void Init(Engine::Ref<IMapView> mapView) { _chartglassMapView = std::move(mapView); }

  Engine::Vec3 CoordinateToScene(Coordinate coordinate) const override;
  Coordinate SceneToCoordinate(Engine::Vec3 position) const override;
  std::string GetDistanceDescription(double metricDistance) const override;

 private:
  static inline Engine::Ref<IMapView> _chartglassMapView;
};

// For a scene without a map: the latitude is X and the longitude Z.
class SceneLocationHandler : public Engine::Component, public ILocationHandler {
 public:
  Engine::Vec3 CoordinateToScene(Coordinate coordinate) const override;
  Coordinate SceneToCoordinate(Engine::Vec3 position) const override;
  std::string GetDistanceDescription(double metricDistance) const override;
};

}  // namespace Brinehold
