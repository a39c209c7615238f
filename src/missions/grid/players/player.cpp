/*
 * A human's turn puts the board into its input state and does nothing more.
 */
#include "missions/grid/players/player.h"

#include "missions/grid/board/cell_grid.h"

namespace Hexmarch {

void HumanPlayer::Play(CellGrid& cellGrid) { cellGrid.Enter<CellGridStateWaitingForInput>(); }

}  // namespace Hexmarch
