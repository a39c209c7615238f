#pragma once

#include <optional>

#include "exploration/map/scene_projection.h"
#include "state/services/location_handler.h"

namespace Brinehold {

class StreetChart;

// The real world as a sea: it brings its own water, with the streets showing through. The first fix becomes
// the scene's origin and stays so for the whole visit, so nothing that stands on the map ever has to move.
class MapView : public Engine::Component, public IMapView {
 public:
  // After a flight or hours of driving the scene would lose its precision. The map then begins afresh on
  // open water, out of sight of everything placed before, and the ship leaps there as after any distant fix.
  void Reach(Coordinate fix) override;
  void CenterOn(Engine::Vec3 position) override;

  Engine::Vec3 LatLngToScene(Coordinate place) const override { return _projection.ToScene(place); }
  Coordinate SceneToLatLng(Engine::Vec3 position) const override { return _projection.ToPlace(position); }

 private:
  void Assemble() override;

  SceneProjection _projection;
  std::optional<Engine::Vec3> _center;  // Nothing before the first fix.
  Engine::Ref<StreetChart> _chart;
};

}  // namespace Brinehold
