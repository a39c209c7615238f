#include "engine/ui/extent.h"

#include <algorithm>

namespace Engine::Ui {
namespace {

// A size that follows a common level: level x Weight, kept between Low and High.
struct Range {
  float Low;
  float High;
  float Weight;

  float At(float level) const { return std::clamp(level * Weight, Low, High); }
};

// With room to spare only the growing claims move; without, only the others do.
Range RangeOf(const Claim& claim, bool hasSpareRoom) {
  const auto [least, preferred] = claim.Needs;
  if (claim.Grow > 0) return {least, hasSpareRoom ? std::max(claim.Max, least) : least, claim.Grow};
  return {hasSpareRoom ? preferred : least, preferred, 1};
}

// The total is piecewise linear in the level, so this walks from one bend to the next.
float LevelThatFills(float room, std::span<const Claim> claims, bool hasSpareRoom) {
  float level = 0;
  for (;;) {
    float total = 0;
    float slope = 0;
    float nextBend = Unlimited;
    for (const Claim& claim : claims) {
      const Range range = RangeOf(claim, hasSpareRoom);
      total += range.At(level);
      const float starts = range.Low / range.Weight;
      const float stops = range.High / range.Weight;
      if (starts >= stops || level >= stops) continue;
      if (level >= starts) slope += range.Weight;
      nextBend = std::min(nextBend, level >= starts ? stops : starts);
    }
    if (total >= room) return level;
    const float filled = slope > 0 ? level + (room - total) / slope : Unlimited;
    if (filled < nextBend) return filled;
    if (nextBend == Unlimited) return level;
    level = nextBend;
  }
}

}  // namespace

Extent TotalExtent(std::span<const Claim> claims) {
  float level = 0;
  for (const Claim& claim : claims) {
    if (claim.Grow > 0) level = std::max(level, claim.Needs.Preferred / claim.Grow);
  }
  Extent total;
  for (const Claim& claim : claims) {
    total.Min += claim.Needs.Min;
    total.Preferred += RangeOf(claim, true).At(level);
  }
  return total;
}

void ShareRoom(float room, std::span<Claim> claims) {
  float needed = 0;
  for (const Claim& claim : claims) needed += RangeOf(claim, true).Low;
  const bool hasSpareRoom = needed <= room;
  const float level = LevelThatFills(room, claims, hasSpareRoom);
  for (Claim& claim : claims) claim.Granted = RangeOf(claim, hasSpareRoom).At(level);
}

}  // namespace Engine::Ui
