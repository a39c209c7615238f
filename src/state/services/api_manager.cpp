/*
 * Turns the player's position fixes into queries for points of interest and feeds the answers to
 * the list it keeps. The two entry points only record the position and mark what is due;
 * SendDueQuery, which also runs on every Update, decides whether a request may go out. GetPoiData
 * then waits for the answer, reports the outcome to the pacing and wakes the listeners.
 */
#include "state/services/api_manager.h"

#include <limits>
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
  // The query text is appended to what this returns, so it has to end in "data=". An address that
  // already holds a "?", as in "?a=1", gets "&data=", and a bare one gets "?data=".
  const std::string& server = CurrentDevice().Servers.PointsOfInterest;
  if (server.ends_with("data=")) return server;
  return server + (server.find('?') == std::string::npos ? "?data=" : "&data=");
}

double Now() { return CurrentDevice().Clock.SteadySeconds(); }

// The first position of the run has nothing to leap from, and holds at once.
constexpr double LongAgo = -std::numeric_limits<double>::infinity();

}  // namespace

void APIManager::Start() {
  // Sends nothing itself: a query that is still due goes out from a later Update.
  InternetConnection::OnInternetConnectionStatusChanged.Subscribe(*this, [this](bool online) {
    if (online) _pacing.Forgive(Now());
  });
}

void APIManager::InitPoiLocationsNearbyUser(Coordinate currentLocation, Action onCompleted) {
  if (!CheckLocation(currentLocation)) return;
  if (onCompleted) _waitingCallbacks.push_back(std::move(onCompleted));
  _position = HeldPosition{currentLocation, currentLocation, LongAgo};
  _lastQueryLocation = currentLocation;
  _isQueryDue = true;
  SendDueQuery();
}

// Distance is measured from the first fix of the held position, not from the previous one, so slow
// drift adds up. Fixes at 400 and 800 metres keep the position and its clock, while one at 1200
// metres starts a new position that has to hold afresh.
void APIManager::TryUpdatePoiLocationsNearbyUser(Coordinate currentLocation) {
  if (!CheckLocation(currentLocation)) return;
  if (!_position)
    _position = HeldPosition{currentLocation, currentLocation, LongAgo};
  else if (Coordinate::HaversineDistanceInMeters(currentLocation, _position->First) <= HoldMeters)
    _position->Latest = currentLocation;
  else
    _position = HeldPosition{currentLocation, currentLocation, Now()};
  SendDueQuery();
}

void APIManager::SendDueQuery() {
  const double now = Now();
  if (!IsHolding(now)) return;
  const Coordinate here = _position->Latest;
  // With a radius of 5000, a player holding 4900 metres from the last query is covered and asks
  // for nothing; at 5200 metres a new query falls due.
  const bool isCovered = _lastQueryLocation && Coordinate::HaversineDistanceInMeters(
                                                   here, *_lastQueryLocation) <= _settings.SearchRadius;
  // A query that is still due follows the player.
  if (!isCovered || _isQueryDue) {
    _lastQueryLocation = here;
    _isQueryDue = true;
  }
  // The flag is set before these checks, so a query stopped by one of them stays due and is tried
  // again on the next call.
  if (!_isQueryDue || _isRequesting || !_pacing.MayAsk(now)) return;
  if (!_internetConnection || !_internetConnection->LastInternetStatus()) return;
  // Cleared before the request goes out; GetPoiData sets it again if the request fails.
  _isQueryDue = false;
  _pacing.Asked(now);
  StartRoutine(GetPoiData(*_lastQueryLocation));
}

std::vector<POILocation> APIManager::GetCurrentPoiLocations(double minDistanceKmBetweenLocations) const {
  if (minDistanceKmBetweenLocations <= 0) return _poiLocationsAPI->CurrentLocations();
  return _poiLocationsAPI->GetLocations(minDistanceKmBetweenLocations);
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

// The location comes by value, because a coroutine outlives the call that started it and
// _lastQueryLocation may move on while the request is out.
Routine APIManager::GetPoiData(Coordinate location) {
  const HttpRequest request{ConstructOverpassAPIQuery(location), UserAgent, RequestTimeoutSeconds};
  _isRequesting = true;
  const HttpResponse response = co_await Completion<HttpResponse>(CurrentDevice().Http.Get(request));
  _isRequesting = false;

  const size_t knownBefore = _poiLocationsAPI->CurrentLocations().size();
  std::string error = response.Error;
  try {
    // An answer that arrives but cannot be parsed throws JsonError, and is then retried like a
    // failed request.
    if (response.Succeeded()) _poiLocationsAPI->LoadLocations(response.Body);
  } catch (const JsonError& badAnswer) {
    error = badAnswer.what();
  }
  if (error.empty()) {
    _pacing.Succeeded();
  } else {
    Log::Warning("Request Error {error}", error);
    _isQueryDue = true;
    // The same query is as large the next time.
    _pacing.Failed(Now(), response.RetryAfterSeconds, response.IsTooLarge);
  }

  // Compares list sizes, so an answer that leaves the list as long as it was raises nothing.
  if (_poiLocationsAPI->CurrentLocations().size() > knownBefore) OnPoiLocationsAdded.Raise();
  // The list is emptied before the callbacks run, so one that calls InitPoiLocationsNearbyUser
  // again joins a fresh list and does not disturb this loop.
  for (const Action& onCompleted : std::exchange(_waitingCallbacks, {})) onCompleted();
}

}  // namespace Brinehold
