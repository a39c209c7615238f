#pragma once

#include <fmt/core.h>

#include "exploration/exploration_manager.h"
#include "exploration/player/player_controller.h"
#include "state/services/location_handler.h"
#include "support/shell_game.h"

namespace Brinehold {

// A map of the few kilometres around (0, 0), where a degree is as long in both directions.
class EquatorMap : public Engine::Component, public IMapView {
 public:
  static constexpr double MetresPerDegree = Coordinate::EarthRadiusInMeters * Coordinate::RadiansPerDegree;

  static Coordinate At(double east, double north) {
    return {north / MetresPerDegree, east / MetresPerDegree};
  }

  Engine::Vec3 LatLngToScene(Coordinate place) const override {
    return {place.longitude * MetresPerDegree, 0, place.latitude * MetresPerDegree};
  }
  Coordinate SceneToLatLng(Engine::Vec3 position) const override { return At(position.x, position.z); }
  void Reach(Coordinate) override {}
  void CenterOn(Engine::Vec3) override {}
};

// The ship and the exploration manager on that map, with no camera and no HUD.
class Voyage : public ShellGame {
 protected:
  struct Place {
    int Id;
    double East, North;
    std::string Name = "Somewhere";
  };

  // What the server of places will answer.
  void Serve(const std::vector<Place>& places) {
    std::string elements;
    for (const Place& place : places) {
      const Coordinate at = EquatorMap::At(place.East, place.North);
      elements += fmt::format(R"({}{{"id": {}, "lat": {:.9f}, "lon": {:.9f}, "tags": {{"name": "{}"}}}})",
                              elements.empty() ? "" : ",", place.Id, at.latitude, at.longitude, place.Name);
    }
    Http.Server = [body = R"({"elements": [)" + elements + "]}"](const Engine::HttpRequest&) {
      return Engine::HttpResponse{200, body};
    };
  }

  // With an exact receiver, whose every step of the update distance counts.
  void WalkTo(double east, double north) {
    const Coordinate at = EquatorMap::At(east, north);
    Location.MoveTo(at.latitude, at.longitude, 0);
  }

  void SpawnShip() {
    if (!Http.Server) Serve({});
    Ship = Engine::Spawn<PlayerController>(nullptr, Engine::Spawn<EquatorMap>());
  }

  // From the origin, until the islands have risen.
  void SetSail(ExplorationMode mode = ExplorationMode::WalkingMode, ActivitySpawnSettings activities = {}) {
    Explorations().StartExploration(mode);
    WalkTo(0, 0);
    SpawnShip();
    Manager = Engine::Spawn<ExplorationManager>(nullptr, *Ship, std::move(activities));
    RunSeconds(2.5);
  }

  Engine::Vec3 ShipPosition() const { return Ship->GetObject().Position(); }

  Ref<PlayerController> Ship;
  Ref<ExplorationManager> Manager;
};

}  // namespace Brinehold
