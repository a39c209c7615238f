#include "state/services/api_manager.h"

#include <utility>

#include "build_settings.h"
#include "engine/core/log.h"
#include "platform/device.h"
#include "state/save/json_value.h"

namespace Brinehold {

using namespace Engine;

namespace {

// The public servers turn away clients that do not say who they are.
constexpr char UserAgent[] = "Brinehold/" BRINEHOLD_VERSION " (sailing game)";

bool CheckLocation(Coordinate location) {
  if (!location.IsValid())
    Log::Warning("Overpass API - User location invalid {location}", location.ToString());
  return location.IsValid();
}

// The server's address, up to where the query goes.
std::string OverpassEndpoint() {
  const std::string& server = CurrentDevice().Servers.PointsOfInterest;
  if (server.ends_with("data=")) return server;
  return server + (server.find('?') == std::string::npos ? "?data=" : "&data=");
}

}  // namespace

void APIManager::InitPoiLocationsNearbyUser(Coordinate currentLocation, Action onCompleted) {
  if (!CheckLocation(currentLocation)) return;
  if (onCompleted) _waitingCallbacks.push_back(std::move(onCompleted));
  QueryPoiLocations(currentLocation);
}

void APIManager::TryUpdatePoiLocationsNearbyUser(Coordinate currentLocation) {
  if (!CheckLocation(currentLocation)) return;
  const bool isCovered =
      _lastQueryLocation &&
      Coordinate::HaversineDistanceInMeters(currentLocation, *_lastQueryLocation) <= _settings.SearchRadius;
  // A query that is still due follows the player.
  if (!isCovered || _dueQueryLocation) QueryPoiLocations(currentLocation);
}

std::vector<POILocation> APIManager::GetCurrentPoiLocations(double minDistanceKmBetweenLocations) const {
  if (minDistanceKmBetweenLocations <= 0) return _poiLocationsAPI->CurrentLocations();
  return _poiLocationsAPI->GetLocations(minDistanceKmBetweenLocations);
}

void APIManager::QueryPoiLocations(Coordinate location) {
  _lastQueryLocation = location;
  _dueQueryLocation = location;
  SendDueQuery();
}

void APIManager::SendDueQuery() {
  if (!_dueQueryLocation || _isRequesting) return;
  if (!_internetConnection || !_internetConnection->LastInternetStatus()) return;
  if (CurrentDevice().Clock.SteadySeconds() < _earliestRequestTime) return;
  StartRoutine(GetPoiData(*std::exchange(_dueQueryLocation, std::nullopt)));
}

std::string APIManager::ConstructOverpassAPIQuery(Coordinate location) const {
  if (_settings.UseBoundingBox) {
    const BoundingBox box =
        OverpassAPI::GetBoundingBox(location.latitude, location.longitude, _settings.BoundingBoxSize);
    return OverpassAPI::ConstructQueryByBoundingBox(OverpassEndpoint(), box, _settings.MaxResultsCount,
                                                    _settings.Timeout);
  }
  return OverpassAPI::ConstructQuery(OverpassEndpoint(), location, _settings.SearchRadius,
                                     _settings.MaxResultsCount, _settings.Timeout);
}

Routine APIManager::GetPoiData(Coordinate location) {
  const HttpRequest request{ConstructOverpassAPIQuery(location), UserAgent, RequestTimeoutSeconds};
  _isRequesting = true;
  const HttpResponse response = co_await Completion<HttpResponse>(CurrentDevice().Http.Get(request));
  _isRequesting = false;

  const size_t knownBefore = _poiLocationsAPI->CurrentLocations().size();
  std::string error = response.Error;
  try {
    if (response.Succeeded()) _poiLocationsAPI->LoadLocations(response.Body);
  } catch (const JsonError& badAnswer) {
    error = badAnswer.what();
  }
  if (!error.empty()) {
    Log::Warning("Request Error {error}", error);
    if (!_dueQueryLocation) _dueQueryLocation = location;
    _earliestRequestTime = CurrentDevice().Clock.SteadySeconds() + RetrySeconds;
  }

  if (_poiLocationsAPI->CurrentLocations().size() > knownBefore) OnPoiLocationsAdded.Raise();
  for (const Action& onCompleted : std::exchange(_waitingCallbacks, {})) onCompleted();
}

}  // namespace Brinehold
