#pragma once

#include "engine/ui/layout.h"

namespace Engine::Ui {

// Puts its children into equal cells, row by row from the top left.
class GridLayout : public Layout {
 public:
  // Without a cell size the columns share the width, and the rows are as tall as the tallest child.
  explicit GridLayout(int columns, std::optional<Vec2> cellSize = std::nullopt)
      : Layout(Align::Center, Align::Start), _fixedColumns(std::max(columns, 1)), _fixedCellSize(cellSize) {}
  // With as many columns as fit.
  explicit GridLayout(Vec2 cellSize) : Layout(Align::Center, Align::Start), _fixedCellSize(cellSize) {}

  // The two passes of arranging. The first settles the cells, the second places the children.
  virtual void SetLayoutHorizontal();
  virtual void SetLayoutVertical();

 protected:
  struct Cells {
    int Columns = 1;
    int Rows = 0;
    Vec2 Size{0};
  };

  // As the first pass left them.
  const Cells& GetCells() const { return _cells; }
  // Where a block of so many cells begins under the grid's alignment, from the top left inside the padding.
  Vec2 StartOffset(int columns, int rows) const;
  // Puts that child into its cell of a block that begins at `start`.
  void PlaceChild(int index, Vec2 start);

 private:
  Extent ContentWidth() override;
  Extent ContentHeight(float width) override;
  void ArrangeContent(const Box& inner) override;

  Cells CellsFor(float width) const;
  float Length(Direction direction, int cells, float cellSize) const;

  std::optional<int> _fixedColumns;
  std::optional<Vec2> _fixedCellSize;
  Box _inner;
  Cells _cells;
};

}  // namespace Engine::Ui
