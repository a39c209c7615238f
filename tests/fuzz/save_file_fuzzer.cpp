// Whatever a save file holds, the game starts, and what it then saves can be read again.
//
// An input is a save key, a line break and the record's JSON. Anything else is taken as the stored,
// enciphered text of the player's file.

#include <cstdint>
#include <cstdlib>

#include "support/test_game.h"

namespace Brinehold {
namespace {

constexpr const char* SaveKeys[] = {"Player",      "Ship",    "Crew",        "Quests",
                                    "Exploration", "MapSaga", "Monetization"};

void Plant(TestGame& game, const std::string& input) {
  for (const std::string key : SaveKeys) {
    if (input.starts_with(key + '\n')) return game.WriteSave(key, input.substr(key.size() + 1));
  }
  game.Files.Write("Save/Player.json", input);
}

void LoadEverything() {
  TestGame::Players().GetPlayer();
  TestGame::Ships().GetShip();
  TestGame::Crews().GetCrew();
  TestGame::Quests().GetQuestJournal();
  TestGame::Explorations().GetExploration();
  TestGame::MapSagas().GetMapSaga();
  TestGame::Monetizations().GetMonetization();
}

}  // namespace
}  // namespace Brinehold

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace Brinehold;
  constexpr char LoadFailure[] = "Unable to load save data";
  TestGame game;
  game.Relaunch([&] { Plant(game, std::string(data, data + size)); });
  LoadEverything();
  game.Logged.Take(LoadFailure);

  game.Relaunch();
  LoadEverything();
  if (game.Logged.Take(LoadFailure) > 0 || game.Logged.Take("An exception occured while saving") > 0)
    std::abort();
  game.Logged.Entries.clear();
  return 0;
}
