/*
 * Checks how finds from a car exploration are claimed, singly or all at once for an advert, and
 * how free places aboard limit the survivors. The tests record finds and fill the ship through the
 * game services, then open the popup and work it with scripted taps. Afterwards they compare the
 * remaining finds and free places.
 */
#include "exploration/car/found_exploration_activities_popup.h"
#include "shell/online/ad_button.h"
#include "support/played_game.h"
#include "support/test_quests.h"

namespace Brinehold {
namespace {

class CarFinds : public PlayedGame {
 protected:
  // Reports the finds straight to the exploration service, so no car trip has to be played.
  static void Find(RandomActivityType type, int count) {
    for (int i = 0; i < count; ++i) TestGame::Explorations().OnRandomActivityFoundDuringCarExploration(type);
  }

  static int Found(RandomActivityType type) {
    const int* count =
        TestGame::Explorations().GetExploration().CarExplorationRandomActivities().TryGet(type);
    // A type with no entry counts as 0.
    return count ? *count : 0;
  }

  static int FreePlaces() { return TestGame::Ships().GetShip().GetFreeSpotsCount(); }

  // Ends only because accepted escorts use up places; it stops as soon as no more than the given
  // number are free.
  static void TakePassengersUntilFree(int places) {
    while (FreePlaces() > places) TestGame::Services().OnQuestAccepted(TestQuests::Escort("bay"));
  }

  // Call this after Find, since the button it taps is gone when no finds are left, as the last
  // test shows.
  void OpenFinds() {
    Play(R"(grant tutorial
            tap "Explore"
            tap @WalkingModeButton
            tap @FoundExplorationActivitiesButton
            expect @FoundExplorationActivitiesPopup
            wait 1)");
  }

  // Needs the popup to be open, as the button is looked up in the scene.
  static bool IsAdvertOffered() { return Engine::FindFirst<AdButton>()->IsInteractable(); }
};

TEST_F(CarFinds, SurvivorsWithNoPlaceAboardAreNeitherClaimedNorOfferedForAnAdvert) {
  Find(RandomActivityType::Survivor, 2);
  TakePassengersUntilFree(0);
  OpenFinds();
  EXPECT_FALSE(IsAdvertOffered());

  Play(R"(tap "Survivors"
          tap @ClaimButton
          expect "Cabin Full"
          tap "OK")");
  // Both survivors are still recorded, so the refused claim lost nothing.
  EXPECT_EQ(Found(RandomActivityType::Survivor), 2);
}

TEST_F(CarFinds, AnAdvertTakesAsManySurvivorsAsThereArePlacesAndTheRestWait) {
  Find(RandomActivityType::Survivor, 3);
  Find(RandomActivityType::FloatingChest, 1);
  // Two places for three survivors: the advert brings two aboard and leaves one, while the chest,
  // which needs no place, is taken as well.
  TakePassengersUntilFree(2);
  OpenFinds();
  ASSERT_TRUE(IsAdvertOffered());

  Play(R"(tap @AutoClaimButton
          wait 6
          tap @SkipAllButton
          tap "Tap to continue"
          tap @FoundExplorationActivitiesButton
          expect @Survivors/AmountText "1"
          expect-no @Chests)");
  EXPECT_EQ(FreePlaces(), 0);
  EXPECT_EQ(Found(RandomActivityType::Survivor), 1);
  // One survivor remains but no place is free, so there is nothing an advert could claim.
  EXPECT_FALSE(IsAdvertOffered());
}

TEST_F(CarFinds, TheLastClaimClosesTheFindsAndPutsTheirButtonAwayOnFoot) {
  // A single find, so that claiming it empties the list and both the popup and its button must go.
  Find(RandomActivityType::FloatingChest, 1);
  OpenFinds();
  Play(R"(tap "Chests"
          tap @ClaimButton
          mini-game win
          tap @SkipAllButton
          tap "Tap to continue"
          wait 1
          expect-no @FoundExplorationActivitiesPopup
          expect-no @FoundExplorationActivitiesButton)");
  EXPECT_EQ(Found(RandomActivityType::FloatingChest), 0);
}

}  // namespace
}  // namespace Brinehold
