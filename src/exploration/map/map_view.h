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
  // Tell it of each fix before converting that fix. Only the first one sets the origin, or one so far away
  // (a flight, hours of driving) that the scene would lose its precision. The map then begins afresh on
  // open water, well out of sight of everything placed before.
  void Reach(Coordinate fix);
  // Streets are charted around this position.
  void CenterOn(Engine::Vec3 position);

  Engine::Vec3 LatLngToScene(Coordinate place) const override { return _projection.ToScene(place); }
  Coordinate SceneToLatLng(Engine::Vec3 position) const override { return _projection.ToPlace(position); }

  // Raised by Reach, with the place that has become the origin.
  Engine::Event<Coordinate> OnOriginChanged;

 private:
  void Assemble() override;

  SceneProjection _projection;
  std::optional<Engine::Vec3> _center;  // Nothing before the first fix.
  Engine::Ref<StreetChart> _chart;
};

}  // namespace Brinehold
