/*
 * Starts mini-games at sea and checks that the manager runs one at a time and is free again
 * however a game ends. The fixture skips the tutorial and sails out to the exploration scene.
 * Scripts then spawn an activity, tap it and decide its outcome, and IsBusy() shows whether the
 * stage was given back.
 */
#include "engine/scene/world.h"
#include "exploration/activities/floating_chest.h"
#include "exploration/activities/survivor.h"
#include "exploration/mini_games/mini_games_manager.h"
#include "support/played_game.h"
#include "support/test_quests.h"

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
  // A Ref turns false once its object is gone, which shows below whether the refused chest was
  // used up.
  const Ref<FloatingChest> waiting = chests.front();

  int rewards = 0;
  const auto reward = [&](const ExplorationActivityPreset&) { ++rewards; };
  // Both ways of launching are tried while a game is running. Each must log its refusal, hence the
  // two log lines expected, and neither may call its reward.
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
  // Both outcomes run in one game, so the second round also needs the first to have let go.
  for (const char* outcome : {"lose", "win"}) {
    Play(std::string{"spawn fish\ntap @FishingSpot\nmini-game "} + outcome + "\nwait 3");
    EXPECT_FALSE(Manager().IsBusy()) << outcome;
    // An open rewards view would cover the next fishing spot, so it is closed if there is one.
    if (PopupManager::IsRewardsViewOpened()) Play("tap @SkipAllButton\ntap \"Tap to continue\"");
  }
}

// Only an answer gives the survivor up; a notice closed another way leaves it to be tried again.
TEST_F(MiniGames, ASurvivorMetWithAFullCabinIsGivenUpOnlyWhenTheNoticeIsAnswered) {
  // Every accepted escort takes up room, so the loop ends when no spot is free.
  while (TestGame::Ships().GetShip().GetFreeSpotsCount() > 0)
    TestGame::Services().OnQuestAccepted(TestQuests::Escort("bay"));
  Play(R"(spawn survivor
          tap @Survivor
          expect "Cabin Full"
          tap @InfoPopup/CloseButton
          wait 1)");
  const Ref<Survivor> survivor = FindFirst<Survivor>();
  ASSERT_TRUE(survivor);
  // Closing the notice by its corner button is no answer, so the same survivor must take a second
  // tap.
  EXPECT_TRUE(survivor->IsInteractable());

  Play(R"(tap @Survivor
          tap "OK"
          wait 1)");
  ASSERT_TRUE(survivor) << "It stays afloat until the ship has sailed away from it";
  EXPECT_FALSE(survivor->IsInteractable());
  EXPECT_FALSE(Manager().IsBusy());
}

}  // namespace
}  // namespace Brinehold
