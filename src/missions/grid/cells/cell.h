#pragma once

#include <optional>
#include <string>

#include "missions/grid/fwd.h"
#include "missions/grid/pathfinding/graph_node.h"
#include "missions/grid/pointer_target.h"

namespace Hexmarch {

// Gives a cell one of its looks.
class CellHighlighter : public Engine::Component {
 public:
  virtual void Apply(Cell& cell) = 0;
};

// One tile of the board.
class Cell : public PointerTarget, public IGraphNode {
 public:
  using Highlighters = std::vector<Ref<CellHighlighter>>;

  // Called once, as the board collects its cells.
  virtual void Initialize(CellGrid& /*cellGrid*/) {}

  // The other node must be a cell of the same shape.
  int GetDistance(const IGraphNode& other) const final;
  virtual int GetDistance(const Cell& other) const = 0;
  // Looked up among `cells` the first time, and remembered.
  const CellList& GetNeighbours(const CellList& cells);
  virtual Vec3 GetCellDimensions() const = 0;
  // Hands its place on the board to the cell that replaces it.
  virtual void CopyFields(Cell& newCell) const = 0;

  bool IsAt(Vec2 offsetCoord) const;
  bool Equals(const Cell& other) const { return IsAt(other.OffsetCoord); }
  std::string ToString() const;

  virtual void MarkAsReachable() { ApplyAll(MarkAsReachableFn); }
  virtual void MarkAsPath() { ApplyAll(MarkAsPathFn); }
  virtual void MarkAsHighlighted() { ApplyAll(MarkAsHighlightedFn); }
  virtual void UnMark() { ApplyAll(UnMarkFn); }
  virtual void SetColor(Engine::Color /*color*/) {}

  void OnMouseEnter() override { CellHighlighted.Raise(*this); }
  void OnMouseExit() override { CellDehighlighted.Raise(*this); }
  void OnMouseDown() override { CellClicked.Raise(*this); }

  Vec2 OffsetCoord{0};     // Column and row, whole numbers; fixed once the battle has begun.
  bool IsTaken = false;    // Blocked for movement.
  float MovementCost = 1;  // Spent to enter it.
  UnitList CurrentUnits;
  Highlighters MarkAsReachableFn, MarkAsPathFn, MarkAsHighlightedFn, UnMarkFn;

  Event<Cell&> CellClicked, CellHighlighted, CellDehighlighted;

 protected:
  // Where its neighbours would be, in the order in which they are listed.
  virtual std::vector<Vec2> NeighbourCoords() const = 0;

 private:
  void ApplyAll(const Highlighters& highlighters);

  std::optional<CellList> _neighbours;
};

// The first cell at that place, or null.
Cell* FindCell(const CellList& cells, Vec2 offsetCoord);
// The movement points that walking it takes.
float PathCost(const CellList& path);

}  // namespace Hexmarch
