/*
 * Two ways to convert coordinates and word distances: one asks a shared map, the other copies the
 * numbers straight across.
 */
#include "state/services/location_handler.h"

#include <cmath>

#include "state/util/numeric_extensions.h"

namespace Brinehold {

// Init must have supplied the map before either conversion is called.
Engine::Vec3 RealtimeLocationHandler::CoordinateToScene(Coordinate coordinate) const {
  return _chartglassMapView->LatLngToScene(coordinate);
}

Coordinate RealtimeLocationHandler::SceneToCoordinate(Engine::Vec3 position) const {
  return _chartglassMapView->SceneToLatLng(position);
}

std::string RealtimeLocationHandler::GetDistanceDescription(double metricDistance) const {
  return NumericExtensions::ConvertToKilometers(metricDistance) + " KM";
}

Engine::Vec3 SceneLocationHandler::CoordinateToScene(Coordinate coordinate) const {
  // Narrowing to float drops digits, so converting back gives only a close coordinate.
  return {static_cast<float>(coordinate.latitude), 0.0f, static_cast<float>(coordinate.longitude)};
}

Coordinate SceneLocationHandler::SceneToCoordinate(Engine::Vec3 position) const {
  return {position.x, position.z};
}

std::string SceneLocationHandler::GetDistanceDescription(double metricDistance) const {
  // Rounds to a tenth, then to a whole number: 2.46 becomes 2.5, then 3.
  const double toOneDecimal = std::nearbyint(metricDistance * 10) / 10;
  return NumericExtensions::GroupDigits(std::llround(toOneDecimal), ',') + " units";
}

}  // namespace Brinehold
