#include "engine/scene/world.h"
#include "exploration/activities/floating_chest.h"
#include "exploration/mini_games/mini_games_manager.h"
#include "support/played_game.h"

namespace Brinehold {
namespace {

using Engine::FindAll;
using Engine::FindFirst;

class MiniGames : public PlayedGame {
 protected:
  void SetUp() override {
    PlayedGame::SetUp();
    Play(R"(grant tutorial
            tap "Explore"
            tap @WalkingModeButton
            expect-scene 2
            wait 1)");
  }

  static MiniGamesManager& Manager() { return *FindFirst<MiniGamesManager>(); }
};

TEST_F(MiniGames, WhileOneIsPlayedAnotherIsRefusedAndUsesNothingUp) {
  Play(R"(spawn chest
          spawn chest
          tap @FloatingChest
          expect @Attempts)");
  ASSERT_TRUE(Manager().IsBusy());
  const auto chests = FindAll<FloatingChest>();
  ASSERT_FALSE(chests.empty());
  const Ref<FloatingChest> waiting = chests.front();

  int rewards = 0;
  const auto reward = [&](const ExplorationActivityPreset&) { ++rewards; };
  Manager().LaunchMiniGame(*waiting, reward);
  EXPECT_FALSE(Manager().LaunchMiniGame(RandomActivityType::Survivor, reward, [&] { ++rewards; }));
  Play(R"(expect-log "Only one game can be active at a time."
          expect-log "Only one game can be active at a time."
          wait 1)");
  EXPECT_EQ(rewards, 0);
  EXPECT_TRUE(waiting) << "The chest that was refused is still afloat";

  Play(R"(mini-game win
          tap @SkipAllButton
          tap "Tap to continue")");
  EXPECT_FALSE(Manager().IsBusy());
}

TEST_F(MiniGames, FishingGivesTheStageBackAtBothOfItsEnds) {
  for (const char* outcome : {"lose", "win"}) {
    Play(std::string{"spawn fish\ntap @FishingSpot\nmini-game "} + outcome + "\nwait 3");
    EXPECT_FALSE(Manager().IsBusy()) << outcome;
    if (PopupManager::IsRewardsViewOpened()) Play("tap @SkipAllButton\ntap \"Tap to continue\"");
  }
}

}  // namespace
}  // namespace Brinehold
