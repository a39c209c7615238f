#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "state/services/internet_connection.h"
#include "state/services/overpass_api.h"

namespace Brinehold {

struct PoiQuerySettings {
  bool UseBoundingBox = false;
  int Timeout = 5;             // The server's own limit, in seconds.
  int SearchRadius = 5000;     // Metres; also how far the player moves before the next query.
  double BoundingBoxSize = 5;  // Half the side of the box, in kilometres.
  int MaxResultsCount = 20;
};

// Fetches the points of interest around the player and keeps them for the rest of the run.
// One request is out at a time. A query that cannot be sent, or fails, stays due until one succeeds.
class APIManager : public Engine::Component {
 public:
  // The public servers are shared: after a failure they are left alone for this long.
  static constexpr double RetrySeconds = 30;
  static constexpr float RequestTimeoutSeconds = 30;

  explicit APIManager(PoiQuerySettings settings = {}) : _settings(settings) {}

  void Init(InternetConnection& internetConnection) { _internetConnection = internetConnection; }

  // The first query of the run. The callback runs once, when a request has ended, well or badly; that
  // may be much later when the app is offline, so guard what it captures.
  void InitPoiLocationsNearbyUser(Coordinate currentLocation, Engine::Action onCompleted = {});
  // For every fix: queries when the player has left the circle of the last query.
  void TryUpdatePoiLocationsNearbyUser(Coordinate currentLocation);

  // All points in order of arrival, thinned out when the distance is above 0.
  std::vector<POILocation> GetCurrentPoiLocations(double minDistanceKmBetweenLocations) const;

  // An answer has brought points that were not known before.
  Engine::Event<> OnPoiLocationsAdded;

 private:
  void Update() override { SendDueQuery(); }

  void QueryPoiLocations(Coordinate location);
  void SendDueQuery();
  std::string ConstructOverpassAPIQuery(Coordinate location) const;
  Engine::Routine GetPoiData(Coordinate location);

  PoiQuerySettings _settings;
  Engine::Ref<InternetConnection> _internetConnection;
  std::unique_ptr<IPOILocationsAPI> _poiLocationsAPI = std::make_unique<OverpassAPI>();
  std::optional<Coordinate> _lastQueryLocation;
  std::optional<Coordinate> _dueQueryLocation;
  std::vector<Engine::Action> _waitingCallbacks;
  bool _isRequesting = false;
  double _earliestRequestTime = 0;  // On the steady clock.
};

}  // namespace Brinehold
