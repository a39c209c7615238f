/*
 * Plays through explorations and checks the bay's opening and locking, its offers, islands,
 * anchors, finds of a drive and saved merchant requests. Rules sets short, known times and counts,
 * and the tests reach the service through Explorations(). Time passes in two steps, by moving the
 * wall clock and then running frames until the time watcher has looked at it. The bay goes through
 * a fixed order: an exploration starts and locks it, a timer opens it, mooring starts the visit,
 * and a second timer locks it again.
 */
#include <gmock/gmock.h>

#include <set>

#include "state/services/time_watcher.h"
#include "support/seasoned_player.h"
#include "support/test_catalogue.h"

namespace Brinehold {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

struct Rules {
  Rules() {
    GameConstants& constants = Data.Constants;
    constants.BayWalkExplorationUnlockTimeInMinutes = 65;
    constants.BayCarExplorationUnlockTimeInMinutes = 20;
    constants.BayActivityTimeInMinutes = 10;
    constants.MaxBayQuestsCount = 3;
    constants.MerchantOfferItemsCount = 4;
    constants.IslandLocationCooldownTimeInMinutes = 75;
    constants.MerchantRequestsRefreshInterval = 6;
    constants.MinDistanceToNextAnchorInMeters = 500;
  }

  TestCatalogue Data;
};

// Bases are built in the order listed, so the constants from Rules are in place before TestGame is
// built.
class Exploring : public testing::Test, public Rules, public TestGame {
 protected:
  Exploring() {
    Service().OnBayStateChanged.Subscribe(*this, [this](bool isOpen) { BayChanges.push_back(isOpen); });
  }

  static ExplorationService& Service() { return Explorations(); }

  void Pass(std::chrono::minutes time) {
    Clock.Wall += time;
    // The clock alone triggers nothing: due events are noticed at the watcher's next check, and
    // the extra tenth makes sure that it falls within this run.
    RunSeconds(TimeWatcher::EventsCheckInterval + 0.1);
  }

  void WalkToTheBay() {
    Service().StartExploration(ExplorationMode::WalkingMode);
    Pass(65min);
    Service().ScheduleBayLock();
  }

  std::vector<bool> BayChanges;
};

TEST_F(Exploring, TheBayOpensStaysForOneVisitAndLocksAgain) {
  EXPECT_EQ(Service().GetBayUnlockTimeDesc(), "");
  Service().StartExploration(ExplorationMode::WalkingMode);
  EXPECT_EQ(Service().GetBayUnlockTimeDesc(), "65 min");
  Pass(64min);
  EXPECT_EQ(Service().GetBayUnlockTimeDesc(), "< 1 min");
  EXPECT_TRUE(Service().IsBayLocked());

  Pass(1min);
  // The false comes from the start of the exploration, the true from the timer at 65 minutes.
  EXPECT_THAT(BayChanges, ElementsAre(false, true));
  EXPECT_FALSE(Service().IsBayLocked());
  // Unlocked is not yet available: the visit begins with ScheduleBayLock, which also brings the
  // offers.
  EXPECT_FALSE(Service().IsBayAvailable());

  Service().ScheduleBayLock();
  const QuestList offered = Service().BayQuests();
  Pass(9min);
  Service().OnBayLeft();
  // Mooring again within the ten minutes continues the same visit. The quests stay, and the bay
  // still locks one minute later, ten after the first mooring.
  Service().ScheduleBayLock();
  EXPECT_TRUE(Service().IsBayAvailable());
  EXPECT_EQ(Service().BayQuests(), offered);

  Pass(1min);
  EXPECT_THAT(BayChanges, ElementsAre(false, true, false));
  EXPECT_EQ(Service().BayQuests().size(), 3u) << "The player is still moored";
  Service().OnBayLeft();
  EXPECT_THAT(Service().BayQuests(), IsEmpty());
}

TEST_F(Exploring, ReturningToTheHubStopsTheBaysTimers) {
  Service().StartExploration(ExplorationMode::CarMode);
  EXPECT_EQ(Service().GetBayUnlockTimeDesc(), "20 min");
  Service().OnReturnedToArchipelago();
  EXPECT_FALSE(Service().ToggleCarExplorationState());
  // Longer than the 20 minutes of car mode, so a timer still running would have opened the bay.
  Pass(30min);

  WalkToTheBay();
  Service().OnReturnedToArchipelago();
  EXPECT_THAT(Service().CurrentBayMerchantOffer(), IsEmpty());
  Pass(30min);
  // Two starts and one opening; the lock due ten minutes after mooring is never reported.
  EXPECT_THAT(BayChanges, ElementsAre(false, false, true));
}

TEST_F(Exploring, MooringBeforeTheLateTimerKeepsTheOffers) {
  Service().StartExploration(ExplorationMode::WalkingMode);
  // No frame runs here, so the timer due at 65 minutes has not fired when the player moors. It
  // must not clear the new offers or report a second opening when the watcher gets to it.
  Clock.Wall += 66min;
  Service().ScheduleBayLock();
  Pass(1min);
  EXPECT_EQ(Service().BayDeliverGoodsQuests().size(), 3u);
  EXPECT_THAT(BayChanges, ElementsAre(false, true));
}

TEST_F(Exploring, TheBayOffersDifferentGoodsAndRefreshesOnlyUntakenQuests) {
  WalkToTheBay();
  std::set<const ItemPreset*> goods;
  for (const auto& line : Service().CurrentBayMerchantOffer()) goods.insert(line->GetItemPreset());
  // The set drops repeated presets, so four entries mean that the four lines all differ.
  EXPECT_EQ(goods.size(), 4u);

  const QuestList before = Service().BayQuests();
  Services().OnQuestAccepted(before[1]);
  // The accepted quest keeps its place in the list, and both others are replaced.
  EXPECT_THAT(Service().RefreshBayQuests(),
              ElementsAre(testing::Ne(before[0]), before[1], testing::Ne(before[2])));
}

TEST_F(Exploring, AClaimedIslandCoolsDown) {
  const auto island = MakeIsland("17", "Gull Rock");
  Service().RegisterNewIsland(island);
  // The id is taken already, so this island is ignored and the first name stays.
  Service().RegisterNewIsland(MakeIsland("17", "Second Name"));
  EXPECT_EQ(Service().GetIslandLocationName("17"), "Gull Rock");
  EXPECT_TRUE(island->CanVisitIsland());

  // The service keeps the very object that was registered, so the claim shows in the local pointer
  // too.
  Service().OnIslandRewardsClaimed("17");
  EXPECT_FALSE(island->CanVisitIsland());
  EXPECT_EQ(island->GetTimeToNextVisit(), "75:00");
  // No frames are needed, because the island works out its cooldown from the clock when asked.
  Clock.Wall += 75min;
  EXPECT_TRUE(island->CanVisitIsland());
}

TEST_F(Exploring, AnchorsKeepTheirDistanceFromTheNearest) {
  const Coordinate home(50, 20);
  const Coordinate invalid(91, 0);
  // With no anchor down there is no distance to keep, so even a latitude of 91 passes; once there
  // are anchors it is refused.
  EXPECT_TRUE(Service().CanDropAnchor(invalid));
  Service().DropAnchor(std::make_shared<AnchorLocation>("a", "Home", home));
  Service().DropAnchor(std::make_shared<AnchorLocation>("b", "Far", Coordinate(51, 20)));
  // The anchor dropped last is about 111 km away, but the nearest one counts, and 490 m is less
  // than the required 500.
  EXPECT_FALSE(Service().CanDropAnchor(home.CalculateCoordinate(490, 0)));
  EXPECT_TRUE(Service().CanDropAnchor(home.CalculateCoordinate(510, 0)));
  EXPECT_FALSE(Service().CanDropAnchor(invalid));
}

TEST_F(Exploring, FindsWaitUntilTheyAreCollected) {
  constexpr auto Chest = RandomActivityType::FloatingChest;
  bool anyWaiting = false;
  Service().OnCarExplorationActivitiesChanged.Subscribe(*this, [&](bool any) { anyWaiting = any; });
  for (int find = 0; find < 6; ++find) {
    Service().OnRandomActivityFoundDuringCarExploration(Chest);
    // Six finds alternate between the ids 0 and 1, and repeats are not stored again: two islands
    // wait beside six chests.
    Service().OnIslandFoundDuringCarExploration(MakeIsland(std::to_string(find % 2), "Gull Rock"));
  }
  EXPECT_TRUE(Service().IsIslandRegisteredAlready("1"));

  Service().OnCarExplorationIslandsCollected("0");
  EXPECT_THAT(Service().GetExploration().CarExplorationIslands(), ElementsAre("1"));
  EXPECT_FALSE(Service().CollectCarExplorationIslandsRewards().empty());
  Service().OnCarExplorationRandomActivityCollected(Chest);
  // One of the six chests was collected singly, which leaves five. Three are taken here, and -1
  // then takes the remaining two.
  EXPECT_EQ(Service().CollectCarExplorationRandomActivitiesRewards(Chest, 3).Amount, 3);
  const CollectedFinds rest = Service().CollectCarExplorationRandomActivitiesRewards(Chest, -1);
  EXPECT_EQ(rest.Amount, 2);
  EXPECT_FALSE(rest.Rewards.empty());
  // Collecting does not raise the event by itself; the listener learns of it through
  // OnCarExplorationActivitiesUpdated.
  EXPECT_TRUE(anyWaiting);
  Service().OnCarExplorationActivitiesUpdated();
  EXPECT_FALSE(anyWaiting);

  WaitForSave();
  // Collecting where nothing is left gives empty results and does not mark the saved record as
  // changed.
  EXPECT_EQ(Service().CollectCarExplorationRandomActivitiesRewards(Chest).Amount, 0);
  EXPECT_THAT(Service().CollectCarExplorationIslandsRewards(), IsEmpty());
  EXPECT_FALSE(Service().IsDirty());
}

TEST_F(Exploring, SavedRequestsLastUntilALaunchAfterTheirDate) {
  Relaunch([&] {
    WriteSave("Exploration", R"({
      "island_locations":[{"island_id":"1","location_name":"Twin","island_preset_id":"lost_kind",
        "merchant_requests":{"rope":3,"lost_goods":1},"merchant_requests_refresh_date_time":"2026-06-01T15:00:00Z"}],
      "anchor_locations":[{"anchor_id":"a","anchor_name":"Twin",
        "merchant_requests":{"rope":4},"merchant_requests_refresh_date_time":"2026-06-01T15:00:00Z"}],
      "bay_merchant_requests":{"rope":2},"bay_merchant_requests_refresh_date_time":"2026-06-01T15:00:00Z",
      "save_version":"v1.5"})");
  });
  // An island and an anchor share the name Twin, so their 3 and 4 are added up. The unknown preset
  // and the unknown goods are logged, one line each, and the rest of the record still loads.
  EXPECT_THAT(Service().GetMerchantItemRequests("rope"), ElementsAre(Pair("Bay", 2), Pair("Twin", 7)));
  EXPECT_EQ(Logged.Take("lost_"), 2);

  Service().CompleteBayMerchantRequest("rope");
  Relaunch();
  // A completed request stays in the record with 0, so it is not drawn anew at a launch before the
  // refresh date.
  EXPECT_THAT(Service().GetExploration().BayMerchantRequests(), ElementsAre(Pair("rope", 0)));
  Pass(4h);
  // The date has passed, but requests are not renewed while the game runs. The bay is missing
  // because its count is 0.
  EXPECT_THAT(Service().GetMerchantItemRequests("rope"), ElementsAre(Pair("Twin", 7)));

  Relaunch();
  EXPECT_THAT(Service().GetMerchantItemRequests("rope"), IsEmpty()) << "Only special areas' goods are drawn";
  const Exploration& exploration = Service().GetExploration();
  EXPECT_EQ(std::ssize(exploration.BayMerchantRequests()), Data.Constants.MerchantRequestsCount);
  // The new date is counted from this launch and not from the old date, with the interval of 6
  // taken as hours.
  EXPECT_EQ(exploration.BayMerchantRequestsRefreshDateTime(), DateTime::Now().AddHours(6));
}

}  // namespace
}  // namespace Brinehold
