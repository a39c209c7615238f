#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/request_pacing.h"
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
// One request is out at a time, and the public servers are shared, so they are asked sparingly: a query
// waits until the player's position holds, requests keep a least gap, and a failing server is left alone
// for longer after each failure in a row. A query that cannot be sent, or fails, stays due until one
// succeeds, and follows the player meanwhile.
class APIManager : public Engine::Component {
 public:
  static constexpr double LeastGapSeconds = 30;
  static constexpr double FirstRetrySeconds = 30;     // Then twice as long after each failure in a row...
  static constexpr double LongestRetrySeconds = 300;  // ...up to this, unless the server asks for longer.
  // A position holds once the fixes have stayed this close to where they came for so long, so that one
  // fix that leaps away and back asks for nothing.
  static constexpr double HoldMeters = 1000;
  static constexpr double HoldSeconds = 10;
  static constexpr float RequestTimeoutSeconds = 30;

  explicit APIManager(PoiQuerySettings settings = {}) : _settings(settings) {}

  void Init(InternetConnection& internetConnection) { _internetConnection = internetConnection; }

  // The first query of the run, sent at once. The callback runs once, when a request has ended, well or
  // badly; that may be much later when the app is offline, so guard what it captures.
  void InitPoiLocationsNearbyUser(Coordinate currentLocation, Engine::Action onCompleted = {});
  // For every fix: queries once the player has settled outside the circle of the last query.
  void TryUpdatePoiLocationsNearbyUser(Coordinate currentLocation);

  // All points in order of arrival, thinned out when the distance is above 0.
  std::vector<POILocation> GetCurrentPoiLocations(double minDistanceKmBetweenLocations) const;

  // An answer has brought points that were not known before.
  Engine::Event<> OnPoiLocationsAdded;

 private:
  // Where the fixes have stayed since a moment.
  struct HeldPosition {
    Coordinate First;
    Coordinate Latest;
    double Since = 0;  // On the steady clock.
  };

  void Start() override;
  void Update() override { SendDueQuery(); }

  bool IsHolding(double now) const { return _position && now - _position->Since >= HoldSeconds; }
  // Decides whether a query is due, and sends it when the position holds and the server may be asked.
  void SendDueQuery();
  std::string ConstructOverpassAPIQuery(Coordinate location) const;
  Engine::Routine GetPoiData(Coordinate location);

  PoiQuerySettings _settings;
  Engine::Ref<InternetConnection> _internetConnection;
  std::unique_ptr<IPOILocationsAPI> _poiLocationsAPI = std::make_unique<OverpassAPI>();
  std::optional<HeldPosition> _position;
  std::optional<Coordinate> _lastQueryLocation;
  bool _isQueryDue = false;
  std::vector<Engine::Action> _waitingCallbacks;
  bool _isRequesting = false;
  Engine::RequestPacing _pacing{{LeastGapSeconds, FirstRetrySeconds, LongestRetrySeconds}};
};

}  // namespace Brinehold
