/*
 * Builds Overpass request addresses for a circle or a box, and turns the JSON answers into stored
 * places. Both query forms share QueryAddress and differ only in the area filter put behind each
 * kind of place. LoadLocations passes each usable element through CreatePOILocation to
 * AddLocation, which drops known ids. GetLocations thins out a copy and leaves the store as it is.
 */
#include "state/services/overpass_api.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/text/composition.h"
#include "state/save/json_value.h"

namespace Brinehold {
namespace {

constexpr double KilometersPerDegree = 111.32;

// The kinds of place that become islands.
constexpr std::string_view PlaceKinds[] = {
    R"(["tourism"="artwork"]["artwork_type"~"sculpture|statue|installation|stone|architecture|fountain"])",
    R"(["historic"="monument"])",
    R"(["man_made"="bridge"])",
    R"(["amenity"="fountain"])",
    R"(["public_transport"="station"])",
    R"(["highway"="service"])",
};

// Without an exponent, which the query language does not read: a player in Greenwich would get one.
std::string Degrees(double degrees) {
  const std::string shortest = fmt::format("{}", degrees);
  return shortest.find('e') == std::string::npos ? shortest : fmt::format("{:.10f}", degrees);
}

std::string PercentEncode(std::string_view text) {
  constexpr std::string_view Unreserved =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
  std::string encoded;
  for (const char letter : text) {
    if (Unreserved.find(letter) != std::string_view::npos) {
      encoded += letter;
    } else {
      // Works byte by byte, so a UTF-8 letter of two bytes becomes two escapes. A space gives %20
      // and a [ gives %5B; the cast keeps bytes above 127 positive where char is signed.
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
    }
  }
  return encoded;
}

// The kinds stand as a union in one pair of brackets, each with the same area, such as
// node["man_made"="bridge"](around:500,52.5,13.4); and maxResults limits the union as a whole, not
// each kind. The endpoint goes in unescaped, so it must already end where the query text can
// follow.
std::string QueryAddress(std::string_view endpoint, std::string_view area, int maxResults, int timeOut) {
  const std::string newLine = "\r\n" + std::string(16, ' ');
  std::string query = fmt::format("{0}[out:json][timeout:{1}];{0}(", newLine, timeOut);
  for (const std::string_view kind : PlaceKinds) query += fmt::format("{}  node{}({});", newLine, kind, area);
  query += fmt::format("{0});{0}out body {1};", newLine, maxResults);
  return std::string(endpoint) + PercentEncode(query);
}

}  // namespace

std::string BoundingBox::GetBoundingBoxString() const {
  // Overpass reads a box as south, west, north, east, so this order is fixed.
  return fmt::format("{},{},{},{}", Degrees(MinLat), Degrees(MinLon), Degrees(MaxLat), Degrees(MaxLon));
}

std::string OverpassAPI::ConstructQuery(std::string_view endpoint, Coordinate center, int searchRadius,
                                        int maxResults, int timeOut) {
  const std::string circle =
      fmt::format("around:{},{},{}", searchRadius, Degrees(center.latitude), Degrees(center.longitude));
  return QueryAddress(endpoint, circle, maxResults, timeOut);
}

std::string OverpassAPI::ConstructQueryByBoundingBox(std::string_view endpoint, const BoundingBox& box,
                                                     int maxResults, int timeOut) {
  return QueryAddress(endpoint, box.GetBoundingBoxString(), maxResults, timeOut);
}

// The range reaches from the centre to each side, so the box is twice as wide. A degree of
// longitude shrinks with the cosine of the latitude: at latitude 60, longitude 10 and a range of
// 111.32 km, the half height is 1 degree and the half width 2, which gives 59, 8, 61, 12.
BoundingBox OverpassAPI::GetBoundingBox(double latitude, double longitude, double rangeInKm) {
  const double halfHeight = rangeInKm / KilometersPerDegree;
  const double halfWidth =
      rangeInKm / (KilometersPerDegree * std::cos(latitude * Coordinate::RadiansPerDegree));
  return {latitude - halfHeight, longitude - halfWidth, latitude + halfHeight, longitude + halfWidth};
}

std::optional<POILocation> OverpassAPI::CreatePOILocation(const JsonValue& element) {
  if (!element["lat"].IsNumber() || !element["lon"].IsNumber()) return std::nullopt;
  POILocation place;
  place.Latitude = element["lat"].AsNumber();
  place.Longitude = element["lon"].AsNumber();

  const JsonValue& id = element["id"];
  if (id.IsInteger()) place.LocationId = std::to_string(id.AsInteger());
  if (id.IsText()) place.LocationId = id.AsText();
  // An id that is neither integer nor text has left LocationId empty and ends here. A missing name
  // does not reject the place.
  if (place.LocationId.empty() || !place.GetCoordinate().IsValid()) return std::nullopt;

  if (const JsonValue& name = element["tags"]["name"]; name.IsText())
    place.LocationName = Engine::Text::ComposeLetters(name.AsText());
  return place;
}

// Compares each place with those already kept, not with dropped ones. With a minimum of 1 km and
// places at 0, 0.6 and 1.2 km along a line, the second goes and the third stays. A distance equal
// to the minimum is enough. The cost grows with places times kept places.
std::vector<POILocation> OverpassAPI::FilterLocationsByDistance(const std::vector<POILocation>& locations,
                                                                double minDistanceKm) {
  std::vector<POILocation> kept;
  for (const POILocation& place : locations) {
    const auto isTooClose = [&](const POILocation& other) {
      return Coordinate::HaversineDistanceInKilometers(place.GetCoordinate(), other.GetCoordinate()) <
             minDistanceKm;
    };
    if (std::none_of(kept.begin(), kept.end(), isTooClose)) kept.push_back(place);
  }
  return kept;
}

std::vector<POILocation> OverpassAPI::GetLocations(double minDistanceKmBetweenLocations) const {
  return FilterLocationsByDistance(_poiLocations, minDistanceKmBetweenLocations);
}

void OverpassAPI::LoadLocations(std::string_view jsonResponse) {
  const JsonValue answer = JsonValue::Parse(jsonResponse);
  // A query that ran out of time or memory still comes back as a success, with this remark.
  if (const JsonValue& remark = answer["remark"];
      remark.IsText() && remark.AsText().find("runtime error") != std::string::npos) {
    throw JsonError(remark.AsText());
  }
  for (const JsonValue& element : answer["elements"].AsArray()) {
    if (std::optional<POILocation> place = CreatePOILocation(element)) AddLocation(std::move(*place));
  }
}

void OverpassAPI::AddLocation(POILocation poiLocation) {
  // The set copies the id before the place is moved away; the other way round it would read a
  // moved-from string. Set and list grow together here.
  if (_knownIds.insert(poiLocation.LocationId).second) _poiLocations.push_back(std::move(poiLocation));
}

}  // namespace Brinehold
