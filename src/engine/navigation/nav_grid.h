#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

// Where on a level surface one may go, as square cells. Heights are ignored, and are 0 in the results.
class NavGrid {
 public:
  // All of the area is walkable at first, and nothing outside it.
  NavGrid(const Bounds& area, float cellSize);

  // The radius should include the room that a walker needs.
  void BlockDisc(Vec3 centre, float radius);

  bool IsWalkable(Vec3 point) const { return IsOpen(CellAt(point)); }
  // The point itself if it is walkable, or else the middle of the nearest cell that is.
  std::optional<Vec3> NearestWalkable(Vec3 point, float maxDistance) const;
  // The corners of a short way, ending with `to`. Empty when there is none.
  std::vector<Vec3> FindPath(Vec3 from, Vec3 to) const;

 private:
  using Cell = glm::ivec2;

  Cell CellAt(Vec3 point) const;
  Vec3 MiddleOf(Cell cell) const;
  size_t IndexOf(Cell cell) const { return static_cast<size_t>(cell.y * _size.x + cell.x); }
  bool IsOpen(Cell cell) const;
  template <typename Visit>
  void ForCellsNear(Vec3 point, float distance, Visit visit) const;
  // The middles of the cells after `start`, up to and including `goal`.
  std::vector<Vec3> Search(Cell start, Cell goal) const;
  bool IsLineWalkable(Vec3 from, Vec3 to) const;

  Vec3 _corner;
  float _cellSize;
  Cell _size;
  std::vector<uint8_t> _isBlocked;
};

}  // namespace Engine
