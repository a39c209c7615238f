/*
 * Drives the running game through Services() and checks the outcome in the state behind it:
 * currencies, cargo, crew, explorations, map regions and the removal of ads. Rules fills in the
 * catalogue's constants, TestGame supplies the game and a clock that tests can move, and the
 * fixture inherits both, so tests call their members directly. Several tests relaunch the game
 * between an action and its check, which covers what was saved as well as what is in memory.
 */
#include <gmock/gmock.h>

#include "state/services/purchase_history.h"
#include "support/test_catalogue.h"
#include "support/test_game.h"
#include "support/test_quests.h"

namespace Brinehold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Rules {
  Rules() {
    Data.Constants.InitialCurrencyValues = {{CurrencyType::Gold, 0}, {CurrencyType::Gems, 0}};
    // The finds expected from an offline drive follow from this threshold: 20,500 m is 20.5
    // thresholds and is expected to leave 21 finds.
    Data.Constants.OfflineCarExplorationThresholdInMeters = 1000;
  }

  TestCatalogue Data;
};

// Rules must stay ahead of TestGame in the list of bases. Bases are constructed in that order, so
// the constants are set before the game is built.
class GameServices : public testing::Test, public Rules, public TestGame {
 protected:
  // Each passenger pays 100 gold and 2 timber.
  static void DropOffPassengerWhileDriving() {
    // The same id names the place in all three calls. The quest has to be accepted before the
    // arrival can count for it, and it has to be completed before it pays.
    Services().OnQuestAccepted(TestQuests::Escort("17"));
    Quests().SetQuestTaskProgress("destination_17");
    Services().AutomaticallyCompleteQuestsAndGiveRewards("17");
  }

  static void ExpectPaidFor(int passengers) {
    EXPECT_EQ(Gold(), 100 * passengers);
    EXPECT_EQ(Ships().GetCargoItemQuantity("timber"), 2 * passengers);
  }

  static int WaitingFinds() {
    int finds = 0;
    for (const auto& [type, count] : Explorations().GetExploration().CarExplorationRandomActivities()) {
      // An ASSERT would not compile here, because it returns without a value and this function
      // returns the count.
      EXPECT_THAT(type, testing::AnyOf(RandomActivityType::FloatingChest, RandomActivityType::Survivor));
      finds += count;
    }
    return finds;
  }
};

TEST_F(GameServices, EachKindOfRewardReachesItsService) {
  const ItemPreset& rope = *CommonGameAssets::GetItemPreset("rope");
  Services().CollectReward({RewardType::Gold, 30});
  Services().CollectReward({RewardType::PremiumCurrency, 4});
  Services().CollectReward({RewardType::Experience, 450});
  Services().CollectReward({rope, 3});

  EXPECT_EQ(Gold(), 30);
  EXPECT_EQ(Players().GetCurrency(CurrencyType::Gems)->Amount(), 4);
  EXPECT_EQ(Players().GetCurrentLevel(), 3);
  EXPECT_EQ(Crews().GetCrew().AvailableSkillPoints(), 6);
  EXPECT_EQ(Ships().GetShip().GetCargo().CalculateItemsValue("rope", 3),
            3 * rope.CalculateDefaultGoldValue());
}

TEST_F(GameServices, RewardsEarnedWhileDrivingArePaidAtOnceAndShownTogetherWhenTheCarStops) {
  int views = 0;
  Services().OnRewardsViewRequested.Subscribe(*this,
                                              [&](const std::vector<Reward>& rewards, const auto& onClosed) {
                                                // Counted before the checks, since a failed ASSERT
                                                // leaves the lambda early and would otherwise hide
                                                // that the view was requested.
                                                ++views;
                                                ASSERT_EQ(rewards.size(), 2u);
                                                // The two payouts are merged by kind: gold is 100 +
                                                // 100 = 200 in one entry, so two drop-offs make two
                                                // entries and not four.
                                                EXPECT_EQ(rewards[0].RewardAmount(), 200u);
                                                onClosed();
                                              });
  Explorations().StartExploration(ExplorationMode::CarMode);
  Services().ToggleCarExplorationState();
  DropOffPassengerWhileDriving();
  Services().ToggleCarExplorationState();
  DropOffPassengerWhileDriving();
  ExpectPaidFor(2);
  EXPECT_EQ(views, 0);

  Services().ToggleCarExplorationState();
  EXPECT_EQ(views, 1);
  // The same totals as before the view, so showing and closing it must not pay the rewards a
  // second time.
  ExpectPaidFor(2);
  EXPECT_TRUE(Services().TryReturnToArchipelago({50, 20}));
  EXPECT_FALSE(Services().IsCarExplorationModeSelected());
}

// The quest and its rewards are saved together, whenever the game ends before they are shown.
TEST_F(GameServices, RewardsEarnedWhileDrivingOutliveAQuitOrAKillBeforeTheyAreShown) {
  DropOffPassengerWhileDriving();
  Relaunch();
  ExpectPaidFor(1);

  DropOffPassengerWhileDriving();
  // A kill gives no chance to save on the way out, so the test waits for the regular save first.
  // The plain relaunch above needs no such wait.
  WaitForSave();
  KillAndRelaunch();
  ExpectPaidFor(2);
  EXPECT_THAT(Quests().GetCurrentQuests(QuestFilter::Completed), IsEmpty());
}

TEST_F(GameServices, TheDistanceDrivenWhileClosedIsCreditedOnceAndNoFasterThanACar) {
  using namespace std::chrono_literals;
  Data.Constants.OfflineCarTopSpeedInKmPerHour = 100;
  const Coordinate home(50, 20);
  const Coordinate away = home.CalculateCoordinate(20'500, 0);
  // A find needs car mode, a stored position, a valid current one (latitude 91 is out of range)
  // and time that moved forward. The distance is also limited by the top speed: in 570 s at 100
  // km/h a car covers about 15,833 m, so the flight of 1,000 km leaves 16 finds. An hour allows
  // 100 km, so the 20.5 km drive counts in full and leaves 21.
  const struct {
    const char* name;
    ExplorationMode mode;
    Coordinate last;
    Coordinate current;
    std::chrono::seconds closed;
    int finds;
  } launches[] = {{"walking", ExplorationMode::WalkingMode, home, away, 1h, 0},
                  {"never had a fix", ExplorationMode::CarMode, {}, away, 1h, 0},
                  {"invalid fix", ExplorationMode::CarMode, home, {91, 0}, 1h, 0},
                  {"flying", ExplorationMode::CarMode, home, home.CalculateCoordinate(1e6, 0), 570s, 16},
                  {"clock turned back", ExplorationMode::CarMode, home, away, -1h, 0},
                  {"driving", ExplorationMode::CarMode, home, away, 1h, 21}};
  for (const auto& launch : launches) {
    Explorations().StartExploration(launch.mode);
    Players().SetUserLastLocation(launch.last);
    Relaunch([&] { Clock.Wall += launch.closed; });
    // Finds from earlier rows may still be waiting, so each row is judged by the difference.
    const int before = WaitingFinds();
    Services().HandleOfflineCarExploration(launch.current);
    EXPECT_EQ(WaitingFinds() - before, launch.finds) << launch.name;
  }

  // From then on the drive counts from where it was credited, after a kill and after a pause in car mode
  // that comes before the map's first fix.
  const int credited = WaitingFinds();
  WaitForSave();
  KillAndRelaunch();
  Services().HandleOfflineCarExploration(away);
  Explorations().StartExploration(ExplorationMode::CarMode);
  // An hour at 100 km/h would allow the whole 20.5 km again, so 21 more finds would appear here if
  // the position were still home.
  Relaunch([&] { Clock.Wall += 1h; });
  Services().HandleOfflineCarExploration(away);
  EXPECT_EQ(WaitingFinds(), credited);
}

TEST_F(GameServices, AnAreaIsNoLongerToBeDiscoveredOnceAllItsRegionsAreOpen) {
  EXPECT_THAT(Services().GetExcludedDiscoveryQuestTargetIds(), IsEmpty());
  for (int island = 0; island < std::ssize(Data.MapSagaIslands); ++island) {
    // The reference matters: Unlock has to change the saga's own region. Regions of other kinds
    // stay as they were, which is why only the village is excluded afterwards.
    for (auto& [id, region] : MapSagas().GetIslandRegions(island)) {
      if (region.SpecialAreaType() == SpecialArea::Village) region.Unlock();
    }
  }
  EXPECT_THAT(Services().GetExcludedDiscoveryQuestTargetIds(), ElementsAre("village"));
}

struct Store final : Engine::Tracked, IPurchaseHistory {
  void RestoreTransactions(std::function<void()> onSuccess) override {
    // When the store is not ready the callback is dropped, not kept for later, so a restore
    // succeeds only if it is requested again.
    if (IsReady) onSuccess();
  }
  std::vector<std::string> GetPurchasedProductIds() const override { return Purchased; }
  std::string GetRemoveAdsProductId() const override { return "remove_ads"; }

  bool IsReady = true;
  // The id that removes the ads is deliberately not the first, so a search that stops at the first
  // receipt fails the test.
  std::vector<std::string> Purchased = {"starter_pack", "remove_ads"};
};

TEST_F(GameServices, AReceiptBehindAnotherRemovesTheAdsShortlyAfterTheLaunch) {
  Store store;
  Services().SetPurchaseHistory(store);
  RunSeconds(1);
  EXPECT_TRUE(Monetizations().AreAdsRemoved());
}

TEST_F(GameServices, ASlowStoreRestoresWhenItIsReadyAndOnlyWhatWasBought) {
  Store store;
  store.IsReady = false;
  Services().SetPurchaseHistory(store);
  RunSeconds(1);
  store.IsReady = true;
  // Takes out "remove_ads", the last entry, and leaves the starter pack, a purchase that must not
  // remove the ads.
  store.Purchased.pop_back();
  Services().RestoreAndroidPurchases();
  EXPECT_FALSE(Monetizations().AreAdsRemoved());

  store.Purchased.push_back("remove_ads");
  Services().RestoreAndroidPurchases();
  EXPECT_TRUE(Monetizations().AreAdsRemoved());
}

}  // namespace
}  // namespace Brinehold
