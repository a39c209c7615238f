/*
 * Keeps a blocked flag for each square cell of the x-z plane and finds ways between open cells.
 * FindPath tries the straight line first, then lets Search find a chain of cells and drops the
 * steps that a straight line can pass by. CellAt turns points into cells and MiddleOf turns cells
 * back into points. Blocking changes only the flags, so a path that was handed out earlier does
 * not follow it.
 */
#include "engine/navigation/nav_grid.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>
#include <tuple>
#include <utility>

namespace Engine {
namespace {

const glm::ivec2 Steps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
constexpr float LineSamplesPerCell = 4;

float Length(glm::ivec2 offset) { return glm::length(Vec2{offset}); }

}  // namespace

// Only whole cells count: an area 10.5 wide with cells of 1 gets 10 of them, and the strip left
// over lies outside the grid. _isBlocked is sized from _size, so that field must stay declared
// before it.
NavGrid::NavGrid(const Bounds& area, float cellSize)
    : _corner(Flattened(area.Min)),
      _cellSize(cellSize),
      _size(glm::floor(Vec2{area.Size().x, area.Size().z} / cellSize)),
      _isBlocked(static_cast<size_t>(_size.x * _size.y)) {}

NavGrid::Cell NavGrid::CellAt(Vec3 point) const {
  // Rounding down matters left of the corner: -0.5 becomes cell -1, which is outside, where a
  // plain cast would give cell 0. A cell's y is the world's z.
  const Vec3 place = glm::floor((point - _corner) / _cellSize);
  return {place.x, place.z};
}

Vec3 NavGrid::MiddleOf(Cell cell) const {
  const Vec2 offset = (Vec2{cell} + 0.5f) * _cellSize;
  return _corner + Vec3{offset.x, 0, offset.y};
}

bool NavGrid::IsOpen(Cell cell) const {
  // The range checks must come first, since IndexOf gives a valid index only for a cell inside the
  // grid.
  return cell.x >= 0 && cell.y >= 0 && cell.x < _size.x && cell.y < _size.y && !_isBlocked[IndexOf(cell)];
}

// Visits each cell whose middle is within that distance, with its own distance.
template <typename Visit>
void NavGrid::ForCellsNear(Vec3 point, float distance, Visit visit) const {
  // Clamping to the grid lets visitors index cells unchecked. If the square around the point
  // misses the grid, the range is empty and nothing is visited.
  const Cell first = glm::max(CellAt(point - distance), Cell{0});
  const Cell last = glm::min(CellAt(point + distance), _size - 1);
  for (Cell cell = first; cell.y <= last.y; ++cell.y) {
    for (cell.x = first.x; cell.x <= last.x; ++cell.x) {
      const float away = glm::distance(MiddleOf(cell), Flattened(point));
      if (away <= distance) visit(cell, away);
    }
  }
}

void NavGrid::BlockDisc(Vec3 centre, float radius) {
  // A cell's middle decides. With cells of 1, a disc of radius 0.4 centred where four cells meet
  // blocks none, as their middles are 0.71 away.
  ForCellsNear(centre, radius, [&](Cell cell, float) { _isBlocked[IndexOf(cell)] = true; });
}

std::optional<Vec3> NavGrid::NearestWalkable(Vec3 point, float maxDistance) const {
  if (IsWalkable(point)) return Flattened(point);
  std::optional<Vec3> nearest;
  float shortest = std::numeric_limits<float>::infinity();
  ForCellsNear(point, maxDistance, [&](Cell cell, float away) {
    if (away >= shortest || !IsOpen(cell)) return;
    shortest = away;
    nearest = MiddleOf(cell);
  });
  return nearest;
}

std::vector<Vec3> NavGrid::FindPath(Vec3 from, Vec3 to) const {
  if (!IsWalkable(from) || !IsWalkable(to)) return {};
  // This also settles two points in one cell, for which Search returns no steps, just as it does
  // when there is no way.
  if (IsLineWalkable(from, to)) return {Flattened(to)};
  std::vector<Vec3> steps = Search(CellAt(from), CellAt(to));
  if (steps.empty()) return {};
  steps.push_back(Flattened(to));

  // Only a step that cannot be passed by in a straight line is a corner.
  std::vector<Vec3> corners;
  for (size_t i = 0; i + 1 < steps.size(); ++i) {
    // If steps 0 to 3 can be reached straight from the start but step 4 cannot, step 3 becomes a
    // corner, and the next lines are tested from there.
    if (!IsLineWalkable(corners.empty() ? from : corners.back(), steps[i + 1])) corners.push_back(steps[i]);
  }
  corners.push_back(steps.back());
  return corners;
}

// A*, over eight neighbours.
std::vector<Vec3> NavGrid::Search(Cell start, Cell goal) const {
  struct Visit {
    float Cost = std::numeric_limits<float>::infinity();
    Cell From{0};
    bool IsSettled = false;
  };
  struct Candidate {
    float Estimate;
    Cell Place;
    // Ties are broken by the place, so that every standard library finds the same way.
    bool operator>(const Candidate& other) const {
      return std::tie(Estimate, Place.x, Place.y) > std::tie(other.Estimate, other.Place.x, other.Place.y);
    }
  };
  std::vector<Visit> visits(_isBlocked.size());
  std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> frontier;
  visits[IndexOf(start)].Cost = 0;
  frontier.push({0, start});

  // The goal ends the search only at the top of the queue; while it is further down, a cheaper way
  // to it may still turn up.
  while (!frontier.empty() && frontier.top().Place != goal) {
    const Cell cell = frontier.top().Place;
    frontier.pop();
    Visit& here = visits[IndexOf(cell)];
    // A cell is queued again whenever a cheaper way to it is found, so its outdated entries are
    // dropped here.
    if (std::exchange(here.IsSettled, true)) continue;
    for (const Cell step : Steps) {
      const Cell next = cell + step;
      // A diagonal step needs both cells beside it open. For a straight step the two are the
      // current cell and the next one, so nothing is added.
      const bool cutsCorner = !IsOpen({next.x, cell.y}) || !IsOpen({cell.x, next.y});
      if (!IsOpen(next) || cutsCorner) continue;
      Visit& there = visits[IndexOf(next)];
      const float cost = here.Cost + Length(step);
      if (there.IsSettled || cost >= there.Cost) continue;
      there = {cost, cell};
      // The straight distance to the goal is never more than the steps there cost, at 1 or about
      // 1.41 each, so the estimate rules out no shorter way.
      frontier.push({cost + Length(goal - next), next});
    }
  }
  if (frontier.empty()) return {};

  std::vector<Vec3> steps;
  for (Cell cell = goal; cell != start; cell = visits[IndexOf(cell)].From) steps.push_back(MiddleOf(cell));
  std::reverse(steps.begin(), steps.end());
  return steps;
}

bool NavGrid::IsLineWalkable(Vec3 from, Vec3 to) const {
  const float samples = std::ceil(glm::length(Flattened(to - from)) / _cellSize * LineSamplesPerCell);
  // The ends are skipped because FindPath passes only walkable ones. A line one cell long gives 4
  // samples, and is tested at 1/4, 1/2 and 3/4.
  for (int sample = 1; sample < static_cast<int>(samples); ++sample) {
    if (!IsWalkable(Lerp(from, to, static_cast<float>(sample) / samples))) return false;
  }
  return true;
}

}  // namespace Engine
