/*
 * Checks the view that reveals rewards card by card. The reward is paid into the player's record
 * as soon as it is requested, while the purse on the top bar holds back whatever PopupManager
 * still counts as unrevealed and catches up tile by tile. Requests queue behind each other, and
 * their completion callbacks write to the story, so both the sums and the order of events can be
 * checked.
 */
#include "shell/rewards/rewards_view.h"

#include "shell/popups/sorting_order.h"
#include "support/shell_game.h"

namespace Brinehold {
namespace {

using testing::ElementsAre;

Reward Coins(uint32_t amount) { return {RewardType::Gold, amount}; }

class Reveal : public ShellGame {
 protected:
  static Ref<RewardsView> View() { return Engine::FindFirst<RewardsView>(); }
  // Gold really owned beyond the starting sum, whether or not it has been revealed yet.
  int64_t Won() const { return Gold() - _goldAtFirst; }
  // As the purse on the top bar shows it.
  int64_t Shown() const { return Won() - PopupManager::UnrevealedAmount(RewardType::Gold); }
  Engine::Action Tell(std::string line) {
    // The line is captured by value, since the action runs long after this call has returned.
    return [this, line] { story.push_back(line); };
  }

  void SkipAndClose() {
    ASSERT_TRUE(RunUntil([&] { return Tap("SkipAllButton"); }));
    // A click during the reveal moves it on, so the closing click has to wait until everything is
    // shown.
    ASSERT_TRUE(RunUntil([] { return View()->State() == CollectingRewardsState::Finished; }));
    View()->HandleClick();
  }

  std::vector<std::string> story;

 private:
  int64_t _goldAtFirst = Gold();
};

// What is granted at once is shown on the purse tile by tile.
TEST_F(Reveal, ATapInEveryFrameShowsEachCardAndEachTileInOrder) {
  PopupManager::ShowRewardsView({Coins(1), Coins(20), Coins(300)}, Tell("done"));
  // 1 + 20 + 300, paid before a single frame has run.
  EXPECT_EQ(Won(), 321);
  std::vector<std::string> counts;
  std::vector<int64_t> sums;
  // Adds a value only when it differs from the last one, so many frames with the same reading make
  // one entry.
  const auto noteChange = [](auto& list, const auto& value) {
    if (list.empty() || list.back() != value) list.push_back(value);
  };
  ASSERT_TRUE(RunUntil(
      [&] {
        if (const auto counter = See("CardsAmountText"); counter && See("SkipAllButton"))
          noteChange(counts, counter->Text);
        noteChange(sums, Shown());
        // The view is missing before it opens and after it closes, so it is looked up anew in each
        // frame.
        if (View()) View()->HandleClick();
        return !story.empty();
      },
      3));
  EXPECT_THAT(counts, ElementsAre("3", "2", "1", "0"));
  // Running totals after each tile: 0, then 1, 1 + 20 = 21 and 21 + 300 = 321.
  EXPECT_THAT(sums, ElementsAre(0, 1, 21, 321));
  EXPECT_FALSE(PopupManager::IsRewardsViewOpened());
}

TEST_F(Reveal, RequestsTakeTurnsAndLiftTheTopBar) {
  std::vector<std::optional<int>> orders;
  PopupManager::OnPopupStateChanged.Subscribe(*this,
                                              [&](std::optional<int> order) { orders.push_back(order); });
  // An empty request takes no turn: it neither calls back nor moves the top bar, as the story and
  // the orders below show.
  PopupManager::ShowRewardsView({}, Tell("empty"));
  PopupManager::ShowRewardsView({Coins(1)}, Tell("first"), 1);
  PopupManager::ShowRewardsView({Coins(20)}, Tell("second"));
  // The first request carries a delay of one second, so there must be no view yet at 0.9 s, and
  // the second request must not overtake it.
  RunSeconds(0.9);
  EXPECT_FALSE(View());
  SkipAndClose();
  EXPECT_EQ(Shown(), 1);
  SkipAndClose();
  EXPECT_EQ(Shown(), 21);
  EXPECT_THAT(story, ElementsAre("first", "second"));
  const int lifted = SortingOrder::TopBarWithRewardsView;
  // The bar comes down between the two turns and is lifted again for the second.
  EXPECT_THAT(orders, ElementsAre(lifted, std::nullopt, lifted, std::nullopt));
}

TEST_F(Reveal, WhatIsShowingAndWhatWaitsIsPaidOnceAndSavedBeforeItIsShown) {
  PopupManager::ShowRewardsView({Coins(1), Coins(20)});
  PopupManager::ShowRewardsView({Coins(300)});
  Players().AddCurrency(CurrencyType::Gold, 4000);  // As a battle's booty, granted when it was won.
  // This call only shows gold that was added above. Paying it again would give 8321 and not 1 + 20
  // + 300 + 4000 = 4321.
  PopupManager::ShowGrantedRewardsView({Coins(4000)});
  WaitForSave();
  EXPECT_EQ(Won(), 4321);
  // Rewards that wait in the queue are held back as well as those on show.
  EXPECT_EQ(Shown(), 0);
  KillAndRelaunch();
  EXPECT_EQ(Won(), 4321);
}

TEST_F(Reveal, ItOutlastsItsSceneAndPaysWhenClosedEarly) {
  // Clearing first leaves only objects that outlast a scene, so the count is a fair baseline for
  // the check at the end.
  Engine::World::Current().ClearScene();
  const int objects = Engine::World::Current().ObjectCount();
  PopupManager::ShowRewardsView({Coins(7)}, Tell("done"));
  RunSeconds(1);
  Engine::World::Current().ClearScene();
  RunSeconds(3);
  ASSERT_TRUE(View());
  PopupManager::CloseRewardsView();
  RunFrames();
  // Closing early releases the amount held back, but the completion does not run.
  EXPECT_EQ(Shown(), 7);
  EXPECT_TRUE(story.empty());
  EXPECT_EQ(Engine::World::Current().ObjectCount(), objects);
}

TEST_F(Reveal, GoodsThatDoNotFitBringTheCargoPopupAfterOrBeforeTheCompletion) {
  // Stands in for the cargo popup: it notes the request and reports itself closed at once. The
  // action may be empty, hence the check.
  Ships().OnCargoPopupRequested.Subscribe(*this, [&](const Engine::Action& onClosed) {
    story.push_back("cargo");
    if (onClosed) onClosed();
  });
  const Reward tooMuch{*CommonGameAssets::GetItemPreset("timber"), 999};
  PopupManager::ShowRewardsView({tooMuch}, Tell("plain"));
  SkipAndClose();
  PopupManager::ShowRewardsViewConsideringTemporaryStorage({tooMuch}, Tell("patient"));
  SkipAndClose();
  // The plain call completes first and then asks for the cargo popup; the other waits for the
  // popup to close before it completes.
  EXPECT_THAT(story, ElementsAre("plain", "cargo", "cargo", "patient"));
}

}  // namespace
}  // namespace Brinehold
