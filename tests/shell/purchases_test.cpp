/*
 * Buys products from a simulated store whose steps can be delayed with Spoil, and kills the game
 * at awkward moments between payment and confirmation. The rule under test is that one payment
 * gives exactly one pack, whichever of the save, the ledger and the store still knows of it after
 * a restart. Packs are counted from the gems gained, and the outcome callbacks write to the story.
 */
#include "shell/shop/iap_manager.h"
#include "support/online_game.h"

namespace Brinehold {
namespace {

using testing::ElementsAre;

class Purchases : public OnlineGame {
 protected:
  static const PremiumCurrencyIAPProductModel& Pack() {
    return IAPManager::ProductPreset().PremiumCurrencyProducts[0];
  }
  static int64_t Gems() { return Players().GetCurrency(CurrencyType::Gems)->Amount(); }
  // Gems gained since the fixture was built, in whole packs; the division drops a remainder.
  int64_t PacksOwned() const { return (Gems() - _gemsAtFirst) / Pack().CurrencyAmount; }

  void Buy(const std::string& productId = Pack().ProductId) {
    IAPManager::Instance().Buy(
        productId, *this, [this](const Engine::StoreProduct&) { story.push_back("bought"); },
        [this] { story.push_back("failed"); });
  }
  void Pay() {
    // The confirm button appears only after a while, so this polls for it; the short run
    // afterwards lets the payment go through.
    ASSERT_TRUE(RunUntil([&] { return Tap("ConfirmButton"); }));
    RunSeconds(0.1);
  }
  void KillAndStart() {
    KillAndRelaunch();
    StartOnline();
  }

  std::vector<std::string> story;

 private:
  int64_t _gemsAtFirst = Gems();
};

TEST_F(Purchases, ARefusalRunsItsOwnFailureCallbackAndLeavesARunningPurchaseAlone) {
  Spoil(HouseStep::Store, {.DelaySeconds = 1});
  StartOnline();
  EXPECT_EQ(IAPManager::Instance().GetProductPrice(Pack().ProductId), "0");
  // The story grows by one word for each call: this one fails because the store has not started,
  // "moon" fails as unknown, and of the next two the second fails because the first is still
  // running. That first one must then still end in "bought".
  Buy();
  RunSeconds(1);
  Buy("moon");
  EXPECT_TRUE(Logged.Take(R"(product with id "moon" is not available)"));
  Buy();
  Buy();
  Pay();
  EXPECT_THAT(story, ElementsAre("failed", "failed", "failed", "bought"));
  EXPECT_EQ(PacksOwned(), 1);
  EXPECT_EQ(Noted(R"({"purchaseId":"gems_handful","price":"0.99","currencyCode":"USD"})"), 1);
}

TEST_F(Purchases, AKillAtAnyStepAfterThePaymentEndsWithOnePackMore) {
  int packs = 0;
  StartOnline();
  for (const HouseStep step : {HouseStep::Delivery, HouseStep::Confirmation, HouseStep::Restore}) {
    Spoil(step, {.DelaySeconds = Trouble::Stalled});
    Buy();
    Pay();
    KillAndStart();
    EXPECT_EQ(PacksOwned(), ++packs);
    // The second restart shows that the recovered purchase was settled and is not granted again.
    KillAndStart();
    EXPECT_EQ(PacksOwned(), packs);
  }
  EXPECT_EQ(Noted("iap_purchase"), packs);
}

TEST_F(Purchases, WhatCouldNotBeSavedIsNotConfirmed) {
  StartOnline();
  Spoil(HouseStep::Delivery, {.DelaySeconds = 1});
  Spoil(HouseStep::Confirmation, {.DelaySeconds = 0.5});
  Buy();
  Pay();
  // Pay has used up about 0.1 s of the 1 s delay, so the delivery arrives while the disk is full:
  // the pack counts in memory but cannot be written.
  Files.IsFull = true;
  RunSeconds(1);
  EXPECT_EQ(PacksOwned(), 1);
  Files.IsFull = false;
  RunSeconds(1);  // Time for a confirmation, but not for the next periodic save.
  while (Logged.Take("while saving")) continue;

  // The kill drops the pack held only in memory. It can come back only because the purchase was
  // left unconfirmed.
  KillAndStart();
  EXPECT_EQ(PacksOwned(), 1);
}

TEST_F(Purchases, AKillBetweenTheLedgerAndThePlayersRecordLosesNothingAndALateDeliveryAddsNothing) {
  StartOnline();
  WaitForSave();
  const std::string playerBefore = ReadSave("Player");
  Spoil(HouseStep::Confirmation, {.DelaySeconds = Trouble::Stalled});
  Buy();
  Pay();
  // Restoring the older player record while the ledger keeps its newer one imitates a kill between
  // the two writes.
  WriteSave("Player", playerBefore);

  KillAndRelaunch();
  // Delivery is held back past the check below, so the pack found there must come from the ledger.
  // The longer run after it lets the late delivery arrive, which must add nothing.
  Spoil(HouseStep::Delivery, {.DelaySeconds = 2 * SaveManager::SaveIntervalSeconds});
  StartOnline();
  EXPECT_EQ(PacksOwned(), 1);
  RunSeconds(3 * SaveManager::SaveIntervalSeconds);
  KillAndStart();
  EXPECT_EQ(PacksOwned(), 1);
}

TEST_F(Purchases, OneThatWasConfirmedJustBeforeAKillLeavesNothingBehind) {
  StartOnline();
  Buy();
  Pay();
  ASSERT_TRUE(SaveManager::Instance().SaveWithKeyExists(PurchaseLedger::SaveKey));
  EXPECT_THAT(ReadSave("Player"), testing::EndsWith(R"("save_version":"v1.5"})"));
  KillAndStart();
  WaitForSave();
  EXPECT_FALSE(SaveManager::Instance().SaveWithKeyExists(PurchaseLedger::SaveKey));
  KillAndStart();
  EXPECT_EQ(PacksOwned(), 1);
}

TEST_F(Purchases, TheAdRemovalIsRestoredHoweverLateTheStoreStarts) {
  StartOnline();
  Buy(IAPManager::RemoveAdsProductId());
  Pay();
  // Without the saves, only the store can still know of the purchase, so the ads stay until it has
  // started.
  Relaunch([&] { Files.Remove("Save"); });
  Spoil(HouseStep::Store, {.DelaySeconds = 2});
  StartOnline();
  EXPECT_FALSE(Monetizations().AreAdsRemoved());
  RunSeconds(2);
  EXPECT_TRUE(Monetizations().AreAdsRemoved());
}

}  // namespace
}  // namespace Brinehold
