#include "exploration/map/street_tracing.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Brinehold::StreetTracing {
namespace {

using Engine::NextFrame;
using Engine::Pixels;
using Engine::Routine;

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
    {187, 123, 123, 24},  // Its number plates, which lie across it.
    {237, 237, 237, 8},   // Living street.
    {221, 221, 232, 10},  // Pedestrian.
    {250, 140, 126, 50},  // Footpath.
};

// What is darker or bluer is lettering, a rail or a symbol, and may hide a street.
constexpr int DarkestGround = 120;
constexpr int BluestGround = 70;  // Blue less red.
// What it hides is guessed from this many pixels around.
constexpr int GuessRadius = 3;
// A name can cover all the width of its street, which then shows in only one of so many pixels.
constexpr int GlimpseWeight = 4;
// A street's direction is judged, and its edges are evened out, over this many pixels either way.
constexpr int StraightReach = 6;
// Less street than this around a pixel is only a stray speck of the same colour.
constexpr int FaintestTrace = 12;

constexpr int Last = TileSide - 1;
constexpr int Area = TileSide * TileSide;
// The slower passes pause after this many pixels.
constexpr int SliceArea = Area / 4;

// A number for each pixel, row by row.
using Plane = std::vector<int>;

int LikenessToRoad(const uint8_t* color) {
  int best = 0;
  for (const RoadColor& road : RoadColors) {
    const int difference =
        std::abs(color[0] - road.Red) + std::abs(color[1] - road.Green) + std::abs(color[2] - road.Blue);
    if (difference < road.Tolerance)
      best = std::max(best, 2 * Full * (road.Tolerance - difference) / road.Tolerance);
  }
  return std::min(best, Full);
}

bool IsInk(const uint8_t* color) {
  return (color[0] + 2 * color[1] + color[2]) / 4 < DarkestGround || color[2] - color[0] > BluestGround;
}

// Tells street from ink and from the rest, for one slice. Returns whether there was any ink.
bool SortPixels(const Pixels& tile, int first, Plane& roads, Plane& ink) {
  const int step = tile.Width / TileSide;
  bool hasInk = false;
  for (int y = first / TileSide; y < (first + SliceArea) / TileSide; ++y) {
    const uint8_t* color = tile.At(0, y * step);
    for (int i = y * TileSide; i < (y + 1) * TileSide; ++i, color += step * Pixels::Rgba) {
      if (IsInk(color)) {
        ink[i] = Full;
        hasInk = true;
      } else {
        roads[i] = LikenessToRoad(color);
      }
    }
  }
  return hasInk;
}

// Beyond the tile, its edge repeats.
int Within(int coordinate) { return coordinate < 0 ? 0 : coordinate > Last ? Last : coordinate; }

// The mean of the square around each pixel, by running sums down the columns and then along the row.
template <int Radius>
Plane Blurred(const Plane& plane) {
  constexpr int Count = (2 * Radius + 1) * (2 * Radius + 1);
  const auto rowAt = [&](int y) { return &plane[Within(y) * TileSide]; };

  int columns[TileSide] = {};
  for (int y = -Radius - 1; y < Radius; ++y) {
    const int* row = rowAt(y);
    for (int x = 0; x < TileSide; ++x) columns[x] += row[x];
  }

  Plane blurred(Area);
  int* result = blurred.data();
  for (int y = 0; y < TileSide; ++y) {
    const int* entering = rowAt(y + Radius);
    const int* leaving = rowAt(y - Radius - 1);
    for (int x = 0; x < TileSide; ++x) columns[x] += entering[x] - leaving[x];

    int sum = 0;
    for (int x = -Radius - 1; x < Radius; ++x) sum += columns[Within(x)];
    for (int x = 0; x < TileSide; ++x) {
      sum += columns[Within(x + Radius)] - columns[Within(x - Radius - 1)];
      *result++ = sum / Count;
    }
  }
  return blurred;
}

// Continues the streets under the ink and its fringe, as far as the ground around suggests.
void FillInUnder(const Plane& ink, Plane& roads) {
  const Plane betweenLetters = Blurred<2>(roads);
  Plane visible = Blurred<1>(ink);
  for (int i = 0; i < Area; ++i) {
    visible[i] = visible[i] > 0 ? 0 : Full;
    if (!visible[i]) roads[i] = 0;
  }
  const Plane roadsAround = Blurred<GuessRadius>(roads);
  const Plane visibleAround = Blurred<GuessRadius>(visible);
  for (int i = 0; i < Area; ++i) {
    if (visible[i]) continue;
    const int around = visibleAround[i] ? Full * roadsAround[i] / visibleAround[i] : 0;
    roads[i] = std::min(Full, std::max(around, betweenLetters[i] * GlimpseWeight));
  }
}

// The mean along a line through the pixel. A step of the line is one pixel along its longer axis.
int MeanAlong(const Plane& plane, int x, int y, float towardX, float towardY) {
  constexpr int One = 256;  // Positions are in fixed point.
  const float scale = One / std::max({std::abs(towardX), std::abs(towardY), 1.0f});
  const int stepX = static_cast<int>(towardX * scale);
  const int stepY = static_cast<int>(towardY * scale);

  const int* values = plane.data();
  int sum = 0;
  for (int i = -StraightReach; i <= StraightReach; ++i) {
    const int column = Within((x * One + One / 2 + i * stepX) / One);
    const int row = Within((y * One + One / 2 + i * stepY) / One);
    sum += values[row * TileSide + column];
  }
  return sum / (2 * StraightReach + 1);
}

// Smears each street along its own direction, which evens out the dents and gaps that lettering leaves.
// Slopes are averaged with their angles doubled, so that a street's two edges agree and do not cancel.
Routine Straighten(Plane& roads) {
  const Plane soft = Blurred<1>(roads);
  Plane cosines(Area), sines(Area);
  for (int y = 1; y < Last; ++y) {
    for (int i = y * TileSide + 1; i < y * TileSide + Last; ++i) {
      const int slopeX = soft[i + 1] - soft[i - 1];
      const int slopeY = soft[i + TileSide] - soft[i - TileSide];
      cosines[i] = slopeX * slopeX - slopeY * slopeY;
      sines[i] = 2 * slopeX * slopeY;
    }
  }
  co_await NextFrame{};
  cosines = Blurred<StraightReach>(cosines);
  sines = Blurred<StraightReach>(sines);

  const Plane near = Blurred<GuessRadius>(roads);
  Plane straight(Area);
  for (int i = 0; i < Area; ++i) {
    if (i % SliceArea == 0) co_await NextFrame{};
    if (near[i] < FaintestTrace) continue;
    const auto cosine = static_cast<float>(cosines[i]);
    const auto sine = static_cast<float>(sines[i]);
    const float length = std::sqrt(cosine * cosine + sine * sine);
    // Half the angle again, and a quarter turn: from across the street to along it.
    const float alongX = cosine > 0 ? -sine : cosine - length;
    const float alongY = cosine > 0 ? cosine + length : sine;
    straight[i] = MeanAlong(roads, i % TileSide, i / TileSide, alongX, alongY);
  }
  roads = std::move(straight);
}

}  // namespace

std::optional<Pixels> DecodeTile(std::string_view file) {
  const auto size = Engine::MeasurePicture(file);
  if (!size || size->Width != size->Height || size->Width % TileSide != 0 || size->Width > LargestTileSide)
    return std::nullopt;
  return Engine::DecodePicture(file);
}

Routine Trace(Pixels tile, Pixels& streets) {
  Plane roads(Area), ink(Area);
  bool hasInk = false;
  for (int first = 0; first < Area; first += SliceArea) {
    hasInk |= SortPixels(tile, first, roads, ink);
    co_await NextFrame{};
  }
  if (hasInk) {
    FillInUnder(ink, roads);
    co_await NextFrame{};
    co_await Straighten(roads);
  }
  roads = Blurred<1>(roads);
  streets = {TileSide, TileSide, Pixels::Grey};
  std::copy(roads.begin(), roads.end(), streets.Bytes.begin());
}

}  // namespace Brinehold::StreetTracing
