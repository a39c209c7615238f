#pragma once

#include <deque>

#include "engine/ui/canvas.h"
#include "grid/network/memory_transport.h"
#include "missions/grid/board/cell_grid.h"
#include "support/test_world.h"

namespace Hexmarch {

// Several devices in one world, each with a board and a lobby screen of its own. Every board has a human
// player for each device and then one computer player, with two units each.
class Party : public Engine::TestWorld {
 public:
  struct Device {
    Ref<CellGrid> Board;
    Ref<MemoryConnection> Connection;
    Ref<Engine::Ui::Canvas> Screen;
    std::vector<std::string> History;  // The board after each turn, and at the end.
    std::optional<GameResult> Result;
  };

  explicit Party(int size, uint64_t seed = 1, int longestDelayFrames = 0);

  // By real touches, on that device's screen. Tap gives false when there is no such control to be touched.
  bool Tap(int device, std::string_view name);
  void Fill(int device, std::string_view field, const std::string& text);
  bool Shows(int device, std::string_view text);

  void Connect(int device, const std::string& userName);
  void Sit(int device, int place);
  // Through the lobby into a running battle. Device 0 hosts, and device N plays side N.
  void StartBattle();

  // Plays the turn of whichever device's person has it, by clicks on units and cells.
  void PlayHumanTurn();
  // Until every device that is still in the room has a result.
  bool PlayToTheEnd(const std::vector<int>& remaining);
  // Lets all that is on its way arrive.
  void Settle() { RunFrames(Server.LongestDelayFrames + 3); }

  static std::string Describe(const CellGrid& board);

  MemoryServer Server;
  std::deque<Device> Devices;

 private:
  void AddDevice(int size);
  void TurnTo(int device);
  void PlayUnit(CellGrid& board, const Ref<Unit>& unit);

  Engine::RandomSource _whim;
};

}  // namespace Hexmarch
