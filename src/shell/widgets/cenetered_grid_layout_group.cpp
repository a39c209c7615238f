/*
 * Places the children of a grid, giving the last row a start offset of its own.
 */
#include "shell/widgets/cenetered_grid_layout_group.h"

namespace Brinehold {

void CeneteredGridLayoutGroup::SetLayoutVertical() {
  const int count = static_cast<int>(Children().size());
  const Cells& cells = GetCells();
  // Seven children in 3 columns and 3 rows give (3 - 1) * 3 = 6, so child 6 is placed as a row of
  // one.
  const int firstOfLastRow = (cells.Rows - 1) * cells.Columns;
  const Engine::Vec2 start = StartOffset(cells.Columns, cells.Rows);
  const Engine::Vec2 lastRowStart = StartOffset(count - firstOfLastRow, cells.Rows);
  for (int i = 0; i < count; ++i) PlaceChild(i, i < firstOfLastRow ? start : lastRowStart);
}

}  // namespace Brinehold
