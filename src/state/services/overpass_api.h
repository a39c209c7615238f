#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "state/model/poi_location.h"

namespace Brinehold {

class JsonValue;

// A store of points of interest that only grows, filled from a server's answers.
class IPOILocationsAPI {
 public:
  virtual ~IPOILocationsAPI() = default;

  // In order of arrival.
  virtual const std::vector<POILocation>& CurrentLocations() const = 0;
  // Thinned out, so that no two lie closer than that; the earlier one stays.
  virtual std::vector<POILocation> GetLocations(double minDistanceKmBetweenLocations) const = 0;
  // Throws JsonError, and adds nothing, when the answer is malformed or reports a failure.
  virtual void LoadLocations(std::string_view jsonResponse) = 0;
  // Ignored when its id is already known.
  virtual void AddLocation(POILocation poiLocation) = 0;
};

// In degrees.
struct BoundingBox {
  double MinLat = 0;
  double MinLon = 0;
  double MaxLat = 0;
  double MaxLon = 0;

  std::string GetBoundingBoxString() const;
};

// Speaks to OpenStreetMap's Overpass API: writes its queries and reads its answers.
class OverpassAPI final : public IPOILocationsAPI {
 public:
  // Whole request addresses: the endpoint, then the escaped query. The time-out is the server's, in seconds.
  static std::string ConstructQuery(std::string_view endpoint, Coordinate center, int searchRadius,
                                    int maxResults, int timeOut);
  static std::string ConstructQueryByBoundingBox(std::string_view endpoint, const BoundingBox& box,
                                                 int maxResults, int timeOut);
  static BoundingBox GetBoundingBox(double latitude, double longitude, double rangeInKm);

  // Nothing for an element without an id or a valid position.
  static std::optional<POILocation> CreatePOILocation(const JsonValue& element);
  static std::vector<POILocation> FilterLocationsByDistance(const std::vector<POILocation>& locations,
                                                            double minDistanceKm);

  const std::vector<POILocation>& CurrentLocations() const override { return _poiLocations; }
  std::vector<POILocation> GetLocations(double minDistanceKmBetweenLocations) const override;
  void LoadLocations(std::string_view jsonResponse) override;
  void AddLocation(POILocation poiLocation) override;

 private:
  std::vector<POILocation> _poiLocations;
  std::unordered_set<std::string> _knownIds;
};

}  // namespace Brinehold
