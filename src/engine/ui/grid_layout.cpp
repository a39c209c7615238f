/*
 * Measures and places children in equal cells. CellsFor serves both ContentHeight and the first
 * arranging pass, so the height asked for agrees with the rows laid out at the same width.
 * ArrangeContent stores the inner box and runs the two passes in order, since the second reads the
 * cells that the first has left.
 */
#include "engine/ui/grid_layout.h"

namespace Engine::Ui {
namespace {

// Keeps rounding from costing a column that fits exactly.
constexpr float FitTolerance = 0.001f;

}  // namespace

void GridLayout::SetLayoutHorizontal() { _cells = CellsFor(_inner.Width()); }

void GridLayout::SetLayoutVertical() {
  const Vec2 start = StartOffset(_cells.Columns, _cells.Rows);
  for (int i = 0; i < static_cast<int>(Children().size()); ++i) PlaceChild(i, start);
}

// Reads the cell size from the last horizontal pass, whatever columns and rows are passed in.
Vec2 GridLayout::StartOffset(int columns, int rows) const {
  return {AlignedOffset(Alignment(Horizontal), _inner.Width() - Length(Horizontal, columns, _cells.Size.x)),
          AlignedOffset(Alignment(Vertical), _inner.Height() - Length(Vertical, rows, _cells.Size.y))};
}

void GridLayout::PlaceChild(int index, Vec2 start) {
  Rect& child = *Children()[index];
  // With 3 columns, child 7 goes to column 7 % 3 = 1 and row 7 / 3 = 2, both counted from zero.
  const Vec2 cell{index % _cells.Columns, index / _cells.Columns};
  const Vec2 size = glm::min(_cells.Size, {child.LargestSize(Horizontal), child.LargestSize(Vertical)});
  // A child that may not fill its cell is centred in it: 60 wide in a cell of 100, it moves in by
  // 20.
  const Vec2 offset = start + (_cells.Size + Gap()) * cell + (_cells.Size - size) / 2.0f;
  Place(child, _inner, {offset.x, size.x}, {offset.y, size.y});
}

Extent GridLayout::ContentWidth() {
  const Extent cell = _fixedCellSize ? Extent{_fixedCellSize->x, _fixedCellSize->x} : WidestChild();
  const int inOneRow = static_cast<int>(Children().size());
  // Without fixed columns the grid can shrink to a single column and would like all children in
  // one row. An empty grid still asks for one cell.
  return {Length(Horizontal, _fixedColumns.value_or(1), cell.Min),
          Length(Horizontal, _fixedColumns.value_or(std::max(inOneRow, 1)), cell.Preferred)};
}

Extent GridLayout::ContentHeight(float width) {
  const Cells cells = CellsFor(width);
  const float height = Length(Vertical, cells.Rows, cells.Size.y);
  return {height, height};
}

void GridLayout::ArrangeContent(const Box& inner) {
  _inner = inner;
  SetLayoutHorizontal();
  SetLayoutVertical();
}

GridLayout::Cells GridLayout::CellsFor(float width) const {
  Cells cells;
  if (_fixedColumns) {
    cells.Columns = *_fixedColumns;
  } else {
    // A grid without fixed columns has a cell size, as the constructors see to it. The floor of 1
    // keeps the division below from a zero pitch.
    const float pitch = std::max(_fixedCellSize->x + Gap().x, 1.0f);
    // The last column needs no gap after it, so one is added to the width: cells of 100 with gaps
    // of 10 fit (320 + 10) / 110 = 3 times into 320.
    cells.Columns = std::max(static_cast<int>((width + Gap().x + FitTolerance) / pitch), 1);
  }
  // Rounds up: 7 children in 3 columns make (7 + 2) / 3 = 3 rows, and no children make none.
  cells.Rows = (static_cast<int>(Children().size()) + cells.Columns - 1) / cells.Columns;
  if (_fixedCellSize) {
    cells.Size = *_fixedCellSize;
    return cells;
  }
  // A length of cells without width is the sum of the gaps. For 3 columns in 320 with gaps of 10
  // that is 20, which leaves 100 for each.
  cells.Size.x =
      std::max(width - Length(Horizontal, cells.Columns, 0), 0.0f) / static_cast<float>(cells.Columns);
  for (Rect* child : Children()) {
    const float childWidth = std::min(cells.Size.x, child->LargestSize(Horizontal));
    cells.Size.y = std::max(cells.Size.y, child->MeasureHeight(childWidth).Preferred);
  }
  return cells;
}

float GridLayout::Length(Direction direction, int cells, float cellSize) const {
  return cells > 0 ? static_cast<float>(cells) * (cellSize + Gap()[direction]) - Gap()[direction] : 0;
}

}  // namespace Engine::Ui
