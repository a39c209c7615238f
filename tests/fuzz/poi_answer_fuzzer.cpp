// Any answer of a point-of-interest server gives usable places, or is refused as a whole.

#include <cstdint>
#include <cstdlib>

#include "state/save/json_value.h"
#include "state/services/overpass_api.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace Brinehold;
  OverpassAPI places;
  try {
    places.LoadLocations({reinterpret_cast<const char*>(data), size});
  } catch (const JsonError&) {
    if (!places.CurrentLocations().empty()) std::abort();
  }
  for (const POILocation& place : places.GetLocations(1)) {
    if (place.LocationId.empty() || !place.GetCoordinate().IsValid()) std::abort();
  }
  return 0;
}
