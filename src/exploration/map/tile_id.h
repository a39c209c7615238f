#pragma once

#include <compare>
#include <string>

#include "state/model/coordinate.h"

namespace Brinehold {

// A square of the Web-Mercator map, counted from the north-west corner of the world.
struct TileId {
  // The most distant level that still shows every street. A tile is 1.2 km wide at the equator.
  static constexpr int Zoom = 15;
  static constexpr int WorldSide = 1 << Zoom;

  static TileId At(Coordinate place);

  // Goes round the date line, but may run off the top or the bottom of the map.
  TileId Moved(int east, int south) const;
  bool Exists() const { return Y >= 0 && Y < WorldSide; }
  Coordinate NorthWest() const;
  // Fills in the {z}, {x} and {y} of a server's address.
  std::string Url(std::string pattern) const;

  auto operator<=>(const TileId&) const = default;

  int X = 0;
  int Y = 0;
};

}  // namespace Brinehold
