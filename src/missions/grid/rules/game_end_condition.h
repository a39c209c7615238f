#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "missions/grid/fwd.h"

namespace Hexmarch {

// The default is a game that goes on.
struct GameResult {
  bool IsFinished = false;
  std::vector<int> WinningPlayers, LoosingPlayers;
};

struct GameEndedArgs {
  Hexmarch::GameResult GameResult;
};

// A component on the board's object. All are asked after every move, fall and turn; of those that report a
// finished game, the one added first decides.
class GameEndCondition : public Engine::Component {
 public:
  virtual GameResult CheckCondition(CellGrid& cellGrid) = 0;
};

}  // namespace Hexmarch
