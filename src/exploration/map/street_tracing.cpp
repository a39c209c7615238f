#include "exploration/map/street_tracing.h"

#include <algorithm>
#include <cstdlib>

namespace Brinehold::StreetTracing {
namespace {

using Engine::Pixels;

constexpr int LargestTileSide = 4 * TileSide;
constexpr int Full = 255;

struct RoadColor {
  int Red, Green, Blue;
  int Tolerance;  // The sum of the three differences at which a pixel stops counting.
};

// The fills of OpenStreetMap's standard style. Nearly every other style has white streets too.
constexpr RoadColor RoadColors[] = {
    {255, 255, 255, 42},  // Residential and tertiary.
    {247, 250, 190, 26},  // Secondary.
    {250, 214, 166, 30},  // Primary.
    {249, 178, 156, 30},  // Trunk.
    {232, 146, 162, 30},  // Motorway.
    {220, 158, 158, 26},  // Primary, in the older style that some servers keep.
    {237, 237, 237, 8},   // Living street.
    {221, 221, 232, 10},  // Pedestrian.
    {250, 140, 126, 50},  // Footpath.
};

// What is darker is lettering, a rail or a symbol, and may hide a street.
constexpr int DarkestGround = 120;
// What it hides is guessed from this many pixels around.
constexpr int GuessRadius = 3;

uint8_t LikenessToRoad(const uint8_t* color) {
  int best = 0;
  for (const RoadColor& road : RoadColors) {
    const int difference =
        std::abs(color[0] - road.Red) + std::abs(color[1] - road.Green) + std::abs(color[2] - road.Blue);
    if (difference < road.Tolerance) best = std::max(best, 2 * Full * (road.Tolerance - difference) / road.Tolerance);
  }
  return static_cast<uint8_t>(std::min(best, Full));
}

bool IsInk(const uint8_t* color) { return (color[0] + 2 * color[1] + color[2]) / 4 < DarkestGround; }

Pixels Plane() { return {TileSide, TileSide, Pixels::Grey}; }

// Averages along the rows, and writes them as columns: twice over, that is a box blur.
template <int Radius>
Pixels BlurredAndTurned(const Pixels& plane) {
  constexpr int Last = TileSide - 1;
  Pixels turned = Plane();
  for (int y = 0; y < TileSide; ++y) {
    const uint8_t* row = plane.At(0, y);
    uint8_t* column = turned.At(y, 0);
    int sum = row[0] * Radius;
    for (int x = 0; x < Radius; ++x) sum += row[x];
    for (int x = 0; x < TileSide; ++x) {
      sum += row[x + Radius < Last ? x + Radius : Last];
      column[x * TileSide] = static_cast<uint8_t>(sum / (2 * Radius + 1));
      sum -= row[x > Radius ? x - Radius : 0];
    }
  }
  return turned;
}

template <int Radius>
Pixels Blurred(const Pixels& plane) {
  return BlurredAndTurned<Radius>(BlurredAndTurned<Radius>(plane));
}

// Continues the streets under the ink and its fringe, as far as the ground around suggests.
void FillInUnder(const Pixels& ink, Pixels& roads) {
  Pixels visible = Blurred<1>(ink);
  for (size_t i = 0; i < visible.Bytes.size(); ++i) {
    visible.Bytes[i] = visible.Bytes[i] > 0 ? 0 : Full;
    roads.Bytes[i] &= visible.Bytes[i];
  }
  const Pixels roadsAround = Blurred<GuessRadius>(roads);
  const Pixels visibleAround = Blurred<GuessRadius>(visible);
  for (size_t i = 0; i < visible.Bytes.size(); ++i) {
    if (visible.Bytes[i] || !visibleAround.Bytes[i]) continue;
    roads.Bytes[i] = static_cast<uint8_t>(Full * roadsAround.Bytes[i] / visibleAround.Bytes[i]);
  }
}

}  // namespace

std::optional<Pixels> DecodeTile(std::string_view file) {
  const auto size = Engine::MeasurePicture(file);
  if (!size || size->Width != size->Height || size->Width % TileSide != 0 || size->Width > LargestTileSide)
    return std::nullopt;
  return Engine::DecodePicture(file);
}

Pixels Trace(const Pixels& tile) {
  const int step = tile.Width / TileSide;
  Pixels roads = Plane();
  Pixels ink = Plane();
  bool hasInk = false;
  for (int y = 0; y < TileSide; ++y) {
    for (int x = 0; x < TileSide; ++x) {
      const uint8_t* color = tile.At(x * step, y * step);
      *roads.At(x, y) = LikenessToRoad(color);
      if (IsInk(color)) {
        *ink.At(x, y) = Full;
        hasInk = true;
      }
    }
  }
  if (hasInk) FillInUnder(ink, roads);
  return Blurred<1>(roads);
}

}  // namespace Brinehold::StreetTracing
