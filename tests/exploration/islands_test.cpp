/*
 * Sails a ship among served islands and checks when they exist, show a model, open popups and pay
 * out. Serve sets the places as id, metres east and metres north, SetSail starts the voyage, and
 * WalkTo moves the player along the same axes. Time then has to run before the result is read,
 * since islands come and go during the frames that follow. Popups are worked through their
 * buttons, in the order in which a player would meet them.
 */
#include "engine/render/model_instance.h"
#include "exploration/islands/anchor_island.h"
#include "exploration/islands/island.h"
#include "exploration/islands/island_popup.h"
#include "exploration/objects/visual_loader.h"
#include "screens/quests/completed_passengers_quests_popup.h"
#include "shell/popups/info_popup.h"
#include "state/model/island_location.h"
#include "support/test_quests.h"
#include "voyage.h"

namespace Brinehold {
namespace {

using namespace Engine;
using testing::Contains;

class Islands : public Voyage {
 protected:
  Islands() {
    PopupManager::Instance().Register<IslandPopup>();
    PopupManager::Instance().Register<InfoPopup>();
    PopupManager::Instance().Register<CompletedPassengersQuestsPopup>();
  }

  // Uses at(), so a test that expects an island where there is none fails with an exception
  // instead of reading past the end.
  Island& FirstIsland() const { return *Manager->CurrentlyNearbyIslands().at(0); }
  static bool HasModel(const IslandBase& island) { return bool{island.GetVisualLoader().CurrentVisual()}; }

  // Calls the click handler directly, without a camera or a pick, then leaves a second for a popup
  // to open.
  void Visit(Ui::IClickHandler& island) {
    island.OnPointerClick({});
    RunSeconds(1);
  }
};

TEST_F(Islands, ExistWithinAKilometreAndShowWithinSevenHundredMetres) {
  Serve({{1, 0, 1500}});
  SetSail();
  // The walk goes in and out again, so both limits are crossed in both directions. At 800 the
  // island still exists but has lost the model it had at 100.
  const struct {
    double Distance;
    bool Exists, IsShown;
  } walk[] = {{1002, false, false}, {998, true, false}, {650, true, true},
              {100, true, true},    {800, true, false}, {1002, false, false}};
  for (const auto& step : walk) {
    SCOPED_TRACE(step.Distance);
    // The island lies 1500 north, so a distance of 998 means standing at 502.
    WalkTo(0, 1500 - step.Distance);
    RunSeconds(16);
    ASSERT_EQ(Manager->CurrentlyNearbyIslands().size(), step.Exists ? 1u : 0u);
    if (!step.Exists) continue;
    EXPECT_EQ(HasModel(FirstIsland()), step.IsShown);
    EXPECT_EQ(FirstIsland().IsInteractable(), step.IsShown);
  }
  EXPECT_FALSE(FindFirst<Island>());
}

TEST_F(Islands, PassengersGoAshoreBeforeTheIslandsOwnPopup) {
  Serve({{7, 0, 200}});
  SetSail();
  // The quest's passenger is bound for island 7, so the visit has somebody to set ashore before
  // the island's own popup may open.
  Services().OnQuestAccepted(TestQuests::Escort("7"));

  Visit(FirstIsland());
  EXPECT_TRUE(Explorations().IsIslandRegisteredAlready("7"));
  EXPECT_THAT(Texts(), Contains("Ada Reed"));
  EXPECT_FALSE(PopupManager::IsPopupOpened(PopupType::Island));

  ASSERT_TRUE(Tap("CloseButton"));
  RunSeconds(1.5);
  EXPECT_THAT(Texts(), Contains(FirstIsland().GetIslandName()));
  // While its popup is open the island takes no further click; closing it makes the island usable
  // again.
  EXPECT_FALSE(FirstIsland().IsInteractable());

  ASSERT_TRUE(Tap("CloseButton"));
  RunSeconds(1);
  EXPECT_TRUE(FirstIsland().IsInteractable());
}

TEST_F(Islands, AnIslandLeftBehindUnderItsPopupStillPays) {
  Serve({{7, 0, 200}});
  SetSail();
  Visit(FirstIsland());
  // Now 2200 metres away, far beyond the distance at which islands are removed, but the open popup
  // must still be able to claim.
  WalkTo(0, -2000);
  RunSeconds(11);

  ASSERT_TRUE(Tap("ClaimRewardsButton"));
  EXPECT_TRUE(PopupManager::IsRewardsViewOpened());
  EXPECT_FALSE(Explorations().TryGetIslandLocation("7")->CanVisitIsland());
  // With the reward claimed nothing holds the island any longer, and it is removed like any other
  // that is out of range.
  RunSeconds(11);
  EXPECT_TRUE(Manager->CurrentlyNearbyIslands().empty());
}

TEST_F(Islands, APlacesNameIsShownLiterallyOrNotAtAll) {
  const std::string marked = "<b>Inn</b> <sprite name=Gold>";
  // All three places lie about 650 metres from the ship, as sqrt(563² + 325²) is 650, so their
  // models show without walking. The tests below pick them by index in the order served.
  Serve({{1, 0, 650, marked}, {2, -563, -325, "مطعم"}, {3, 563, -325, "Cafe\u0301 Ο\u0301μηρος"}});
  SetSail();

  Visit(FirstIsland());
  EXPECT_THAT(Texts(), Contains(marked));
  ASSERT_TRUE(Tap("CloseButton"));
  RunSeconds(1);

  Visit(*Manager->CurrentlyNearbyIslands().at(1));
  // The popup itself is open, which shows that the missing LocationNameText is the place's name
  // being left out and not a failed visit.
  EXPECT_TRUE(See("IslandNameText"));
  EXPECT_FALSE(See("LocationNameText"));
  ASSERT_TRUE(Tap("CloseButton"));
  RunSeconds(1);

  // Written with accents of their own, which the server passes on as they came.
  Visit(*Manager->CurrentlyNearbyIslands().at(2));
  EXPECT_THAT(Texts(), Contains("Café Όμηρος"));
}

TEST_F(Islands, ADriverFindsAnIslandOnceAndSeesItOnlyAfterStopping) {
  Serve({{7, 0, 400}});
  SetSail(ExplorationMode::CarMode);
  Services().OnQuestAccepted(TestQuests::Escort("7"));
  // A click does nothing while driving: the island stays unregistered and without a model.
  Visit(FirstIsland());
  EXPECT_FALSE(HasModel(FirstIsland()));
  EXPECT_FALSE(Explorations().IsIslandRegisteredAlready("7"));

  // Passes within 100 metres of the island twice, yet it must be recorded once.
  for (int pass = 0; pass < 2; ++pass) {
    for (const float north : {300, 0}) {
      WalkTo(0, north);
      RunSeconds(1);
    }
  }
  EXPECT_THAT(Explorations().GetExploration().CarExplorationIslands(), testing::ElementsAre("7"));
  EXPECT_FALSE(Services().GetStoredRewards().empty());

  Explorations().ToggleCarExplorationState();
  RunFrames(2);
  EXPECT_TRUE(FirstIsland().IsInteractable());
  Explorations().ToggleCarExplorationState();
  EXPECT_FALSE(HasModel(FirstIsland()));
}

TEST_F(Islands, AnIslandShowsToACarThatStopsWithinSightOfItAsToAWalker) {
  Serve({{7, 0, 600}});
  SetSail(ExplorationMode::CarMode);
  RunSeconds(1);
  EXPECT_FALSE(HasModel(FirstIsland()));

  Explorations().ToggleCarExplorationState();
  RunFrames(2);
  EXPECT_TRUE(FirstIsland().IsInteractable());
  // Moving on to 50 metres from the island after the stop must not hide it again.
  WalkTo(0, 550);
  RunSeconds(2);
  EXPECT_TRUE(FirstIsland().IsInteractable());
}

TEST_F(Islands, AnAnchorGivesQuestsOnlyWhileThereIsRoomForTheirGivers) {
  SetSail();
  Explorations().DropAnchor(std::make_shared<AnchorLocation>("a", "Home", EquatorMap::At(50, 0)));
  AnchorIsland& anchor = *Manager->CurrentNearbyAnchorIslands().at(0);
  const int freeCabins = Ships().GetShip().GetFreeSpotsCount();
  ASSERT_GT(freeCabins, 0);

  // Sixty claims have to be enough to fill the free cabins; those that come after must add no
  // quest.
  for (int claim = 0; claim < 60; ++claim) anchor.ClaimIslandRewards();
  EXPECT_EQ(std::ssize(Quests().GetQuestJournal().Quests()), freeCabins);
  EXPECT_TRUE(PopupManager::IsRewardsViewOpened());
  EXPECT_FALSE(anchor.CanVisitIsland());
}

TEST_F(Islands, AModelOnItsWayCountsAsLoadedAndCanBeGivenUp) {
  auto& loader = Spawn<VisualLoader>();
  std::string loaded;
  const auto load = [&](const std::string& address) {
    // Each finished load appends its address, so the string shows which loads arrived, in what
    // order and how often.
    loader.LoadVisual(address, loader.GetObject(), [&loaded, address] { loaded += address; });
  };
  load("islands/fort");
  loader.UnloadVisual();
  load("islands/palm");
  // The palm is still on its way and already counts as the current visual, so this request is
  // ignored. The fort was given up before it arrived and must not report either.
  load("islands/volcano");
  RunFrames(2);
  EXPECT_EQ(loaded, "islands/palm");
  EXPECT_EQ(FindAll<ModelInstance>().size(), 1u);
  EXPECT_NEAR(loader.GetSphereColliderSize().second, 42, 8);
}

}  // namespace
}  // namespace Brinehold
