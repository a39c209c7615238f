#pragma once

#include <algorithm>
#include <limits>
#include <span>

namespace Engine::Ui {

inline constexpr float Unlimited = std::numeric_limits<float>::infinity();

// Indices into a Vec2.
enum Direction { Horizontal = 0, Vertical = 1 };

// How much room something needs along one axis.
struct Extent {
  float Min = 0;
  float Preferred = 0;

  Extent Plus(float amount) const { return {Min + amount, Preferred + amount}; }
  // Makes room for the other in the same place.
  void Include(Extent other) {
    Min = std::max(Min, other.Min);
    Preferred = std::max(Preferred, other.Preferred);
  }
};

// One of the things that share a line.
struct Claim {
  Extent Needs;
  float Max = Unlimited;
  float Grow = 0;
  float Granted = 0;
};

// The length of a line in which every claim gets what it needs.
Extent TotalExtent(std::span<const Claim> claims);

// Fills in Granted. Claims that do not grow get their preferred size, and those that do divide the
// rest by their weights. When the room is too small the largest give way first, down to their
// minimum.
void ShareRoom(float room, std::span<Claim> claims);

}  // namespace Engine::Ui
