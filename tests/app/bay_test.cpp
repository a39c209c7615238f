/*
 * Plays through visits to the bay on the exploration map: docking and leaving, reloading the map,
 * a round-trip quest and full cabins. The fixture brings the game to the open bay; the tests then
 * alternate scripted input through Play with direct reads of scene objects and game services.
 */
#include "exploration/bay/bay.h"

#include "exploration/bay/bay_ui.h"
#include "exploration/player/player_controller.h"
#include "shell/kit/push_button.h"
#include "shell/scenes/scene_loader.h"
#include "state/data/quest_presets.h"
#include "state/util/scene_index.h"
#include "support/played_game.h"

namespace Brinehold {
namespace {

using namespace Engine;

const std::string BayTask = "destination_bay";

// On the map, with the bay just opened.
class OpenBay : public PlayedGame {
 protected:
  void SetUp() override {
    PlayedGame::SetUp();
    // Scene 2 is SceneIndex::Game; it has to be loaded before the ship can be looked up.
    Play("grant tutorial\ntap \"Explore\"\ntap @WalkingModeButton\nexpect-scene 2\nwait 1");
    // At clock 480 the bay is open, which the absence of "Available in" confirms; a test below
    // sets 900 to close it.
    Play("clock 480\nexpect-no \"Available in\"");
  }

  static Vec3 ShipPosition() { return FindFirst<PlayerController>()->GetObject().Position(); }

  // Draws new offers until the first is an escort that ends at the bay.
  static std::shared_ptr<Quest> OfferRoundTrip() {
    // The bound turns a long run of unsuitable draws into a null result, which the caller asserts
    // on, instead of an endless loop.
    for (int draw = 0; draw < 1000; ++draw) {
      const auto quest = TestGame::Explorations().RefreshBayQuests().front();
      const bool isEscort = dynamic_cast<const EscortQuestPreset*>(&quest->CurrentQuestPreset());
      if (isEscort && quest->GetFinalDestinationTask(BayTask)) return quest;
    }
    return nullptr;
  }
};

TEST_F(OpenBay, HoldsTheShipUntilItIsBackWhereItWas) {
  const Vec3 start = ShipPosition();
  Play("tap @DockButton\nwait 4");
  const Vec3 berth = ShipPosition();
  // Makes sure docking really moved the ship, so that the return to the start checked later means
  // something.
  EXPECT_GT(glm::distance(start, berth), 50);

  // A new position arrives while the ship is docked, and it must not stir from its berth.
  Play("fix 47.299 -3.2\nwait 2");
  EXPECT_EQ(ShipPosition(), berth);

  Play("tap \"Leave\"\nexpect \"Drop anchor\"");
  // The bay goes at once, while its button remains but cannot be pressed during the way back.
  EXPECT_FALSE(FindFirst<Bay>());
  EXPECT_FALSE(FindFirst<BayUI>()->GetObject().GetInChildren<PushButton>()->IsInteractable());
  // The position stays locked until the ship is back near its start; the distance check below
  // depends on that.
  ASSERT_TRUE(Driver.WaitUntil([] { return !FindFirst<PlayerController>()->IsPositionLocked(); }));
  EXPECT_LT(glm::distance(ShipPosition(), start), 5);
  Play("wait 4");
  // Once released, the ship sets off for the position that was held back while it was docked.
  EXPECT_LT(ShipPosition().z, start.z - 100);
}

TEST_F(OpenBay, CanBeEnteredAfterTheMapIsLoadedAgain) {
  SceneLoader::Instance().LoadScene(SceneIndex::Game);
  Play("wait 3\ntap @DockButton\nexpect \"Home Bay\"");
}

TEST_F(OpenBay, ARoundTripTakesUntilTheNextOpening) {
  Play("tap @DockButton\nwait 4");
  const auto quest = OfferRoundTrip();
  ASSERT_TRUE(quest);
  Play("tap @QuestsButton\ntap @AcceptButton beside \"" + quest->GetQuestGiver().Name + "\"");
  // Docking again during the same opening must not complete the quest, although it ends at this
  // very bay.
  Play("tap @QuestsPopup/CloseButton\ntap \"Leave\"\ntap @DockButton\ntap \"Leave\"");
  EXPECT_FALSE(quest->GetFinalDestinationTask(BayTask)->IsCompleted());

  // Going through 900, when the bay is closed, makes the next 480 a new opening, and now the
  // rewards can be collected.
  Play("clock 900\nexpect \"Available in\"\nclock 480\ntap @DockButton\ntap @CollectRewardsButton");
  EXPECT_TRUE(Driver.WaitUntil([] { return TestGame::Ships().GetShip().GetPassengersCount() == 0; }));
}

TEST_F(OpenBay, FullCabinsRefusePassengersButNotGoods) {
  Play("tap @DockButton\nwait 4");
  while (TestGame::Ships().HasSpaceInCabin()) TestGame::Services().SurvivorRescued();
  const auto countOffers = [](const QuestList& quests) {
    return std::count_if(quests.begin(), quests.end(),
                         [](const auto& quest) { return quest->CanAcceptQuest(); });
  };

  Play(
      "tap @QuestsButton\ntap @AcceptButton\nexpect \"Cabin Full\"\ntap \"OK\"\ntap "
      "@QuestsPopup/CloseButton");
  // The refusal costs no offer: all three passenger quests can still be accepted.
  EXPECT_EQ(countOffers(TestGame::Explorations().BayQuests()), 3);
  Play("tap @DeliveriesButton\ntap @AcceptButton\nwait 0.1");
  // The accepted delivery no longer counts, which leaves two and shows that goods need no cabin.
  EXPECT_EQ(countOffers(TestGame::Explorations().BayDeliverGoodsQuests()), 2);
}

}  // namespace
}  // namespace Brinehold
