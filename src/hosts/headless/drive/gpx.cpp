/*
 * Reads a GPX file into places with seconds counted from the first point, and fails on the first
 * point it cannot use.
 */
#include "hosts/headless/drive/gpx.h"

#include <pugixml.hpp>

#include "hosts/common/parsing.h"
#include "hosts/targets/failure.h"

namespace Brinehold::Drive {
namespace {

constexpr double UntimedStepSeconds = 1;

GeoPoint PlaceOf(pugi::xml_node node, const std::string& path) {
  // Joined as "lat,lon" for the one parser. An attribute that is missing reads as empty text.
  const auto text = fmt::format("{},{}", node.attribute("lat").value(), node.attribute("lon").value());
  const auto place = GeoPoint::Parse(text);
  if (!place) Fail("{} has a point that is not on the earth: \"{}\"", path, text);
  return *place;
}

std::optional<float> AccuracyOf(pugi::xml_node node, const std::string& path) {
  const pugi::xml_node dilution = node.child("hdop");
  if (!dilution) return std::nullopt;
  const auto value = ParseNumber(dilution.child_value());
  if (!value || *value < 0)
    Fail("{} has a dilution of precision that is no number from 0 on: \"{}\"", path, dilution.child_value());
  // An hdop of 2 becomes 38 metres.
  return static_cast<float>(*value * MetersPerDilution);
}

}  // namespace

std::vector<RoutePoint> ReadGpx(const std::string& path) {
  pugi::xml_document document;
  if (const auto result = document.load_file(path.c_str()); !result) {
    Fail("cannot read {}: {}", path, result.description());
  }
  auto nodes = document.select_nodes("/gpx/trk/trkseg/trkpt");
  if (nodes.empty()) nodes = document.select_nodes("/gpx/rte/rtept");
  if (nodes.empty()) Fail("{} holds no track or route", path);
  // A selection comes in no promised order, and the times below add up only in the order of the
  // file.
  nodes.sort();

  std::vector<RoutePoint> route;
  std::optional<double> previousStamp;
  for (const auto& found : nodes) {
    const auto stamp = ParseTimestamp(found.node().child_value("time"));
    // Stamps of 10, 14, 12 and 15 give 0, 4, 5 and 8 seconds: the step back counts as one second,
    // and the next is measured from 12. After a point without a stamp the next one is untimed too.
    const bool isTimed = stamp && previousStamp && *stamp >= *previousStamp;
    const double step = isTimed ? *stamp - *previousStamp : UntimedStepSeconds;
    route.push_back({PlaceOf(found.node(), path), route.empty() ? 0 : route.back().Seconds + step,
                     AccuracyOf(found.node(), path)});
    previousStamp = stamp;
  }
  return route;
}

}  // namespace Brinehold::Drive
