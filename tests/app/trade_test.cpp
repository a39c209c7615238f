/*
 * Drives the trade popups as a player would and compares the outcome with the hold, the gold and
 * the stock. A test first sets balance and cargo, then opens a popup, then plays a script of taps
 * and expected texts. The merchant popup works on a stand that the fixture owns, so a test can
 * alter or destroy the stand while the popup is open. Checks placed after Restart read values that
 * have to outlast it.
 */
#include "screens/trade/market_popup.h"
#include "screens/trade/merchant_popup.h"
#include "screens/trade/shop_buttons.h"
#include "screens/trade/special_area_storage_popup.h"
#include "support/played_game.h"

namespace Brinehold {
namespace {

int Held(std::string_view itemId) { return TestGame::Ships().GetCargoItemQuantity(itemId); }

// Adds the difference to the present balance, which is negative when gold must go down: from 500,
// a target of 499 adds -1.
void SetGold(int64_t amount) {
  TestGame::Players().AddCurrency(CurrencyType::Gold, amount - TestGame::Gold());
}

// Fills the hold with rubies up to the wanted gap, so the hold must have at least that much room
// beforehand.
void LeaveRoomFor(int pieces) {
  TestGame::AddGoods("ruby", TestGame::Ships().GetRemainingSpaceInCargo() - pieces);
}

struct Stall final : Engine::Tracked, IMerchantStand {
  void Offer(std::string_view itemId, uint32_t price) {
    // The quantity of 1 is no limit on a purchase: ten pieces are bought from such an offer below.
    Offers.push_back(std::make_shared<CargoItemData>(CommonGameAssets::GetItemPreset(itemId), 1, price));
  }

  std::vector<std::shared_ptr<CargoItemData>> ShopItems() override { return Offers; }
  OrderedMap<std::string, int> RequestItems() override { return Requests; }
  // The entry stays in the map with a count of zero, which is how a completed request is told from
  // one that was never made.
  void OnRequestCompleted(const std::string& itemId) override { Requests[itemId] = 0; }
  TimeSpan GetTimeToRefresh() override { return TimeSpan::FromMinutes(MinutesLeft); }

  std::vector<std::shared_ptr<CargoItemData>> Offers;
  OrderedMap<std::string, int> Requests;
  int MinutesLeft = 65;
};

class Trade : public PlayedGame {
 protected:
  void OpenMerchant() {
    Open<MerchantPopup>([this](MerchantPopup& popup) { popup.ShowPopup(*Stand); });
  }

  // Held by pointer so that a test can destroy the stand before the popup that shows it.
  std::unique_ptr<Stall> Stand = std::make_unique<Stall>();
};

// Needs an open popup with shop buttons, since the search result is used unchecked.
int ChosenQuantity() { return Engine::FindFirst<ShopButtons>()->ChosenQuantity(); }

// What is lit, what each tile offers and what a tap would do agree, before the tap as after it.
TEST_F(Trade, BuysOneTenAndTheMostThatFits) {
  SetGold(1000);
  // Of 14 free places, 1 and then 10 are used. The 3 that remain refuse another ten and make the
  // largest purchase cost 3 * 7 = 21.
  LeaveRoomFor(14);
  Stand->Offer("timber", 7);
  Stand->Offer("wool", 5);
  OpenMerchant();

  // The second tap of a quick pair must not buy a second piece.
  DoubleTap("BuyButton", "Timber");
  EXPECT_EQ(Held("timber"), 1);

  Play(R"(wait 0.5
          tap @TenItemsButton
          expect @BuyButton beside "Timber" "70"
          tap @BuyButton beside "Timber"
          expect "In hold: 11"
          expect @BuyButton beside "Timber" "7")");
  // A purchase puts the choice back to one piece, which is why the tile shows 7 again and not 70.
  EXPECT_EQ(ChosenQuantity(), ShopButtons::OneItemQuantity);
  Play(R"(wait 0.5
          tap @TenItemsButton
          expect @BuyButton beside "Timber" "Room for 3"
          tap @MaxItemsButton
          expect @BuyButton beside "Timber" "21"
          tap @BuyButton beside "Timber"
          expect "In hold: 14"
          expect @BuyButton beside "Wool" "Cargo Full"
          expect-no @OkButton)");
  EXPECT_EQ(ChosenQuantity(), ShopButtons::OneItemQuantity);
  Restart();
  EXPECT_EQ(Held("timber"), 14);
  EXPECT_EQ(TestGame::Gold(), 1000 - 14 * 7);
}

TEST_F(Trade, ThePayButtonFollowsTheBalance) {
  SetGold(500);
  Stand->Offer("timber", 500);
  OpenMerchant();
  Drive::Hand hand{Driver};
  const Engine::Vec2 button = hand.Aim(Drive::Target::Named("BuyButton"));

  // The price is covered at the press but not at the release, one gold short. Nothing may be
  // bought, so the balance has to count when the finger lifts.
  hand.Press(button);
  SetGold(499);
  hand.Release();
  EXPECT_EQ(Held("timber"), 0);
  EXPECT_EQ(TestGame::Gold(), 499);

  // A balance equal to the price is enough and ends at zero.
  SetGold(500);
  hand.Tap(button);
  EXPECT_EQ(Held("timber"), 1);
  EXPECT_EQ(TestGame::Gold(), 0);
}

TEST_F(Trade, ARequestIsPaidOnceWhenEnoughIsHeld) {
  SetGold(0);
  TestGame::AddGoods("coffee", 6, 20);
  TestGame::AddGoods("wool", 3, 20);
  // Wool is short at 3 of 5, so the sell button can belong to coffee alone, where 6 are held.
  Stand->Requests = {{"wool", 5}, {"coffee", 5}};
  OpenMerchant();

  Play(R"(expect "3/5"
          expect "1h 5m"
          tap @SellItemButton
          expect "Coffee")");
  // Confirming twice in a row must pay once: five pieces bring 100 gold and one coffee is left.
  DoubleTap("OkButton");
  Play(R"(expect @CompletedUI
          tap @ShopTabButton
          expect "Nothing for sale"
          tap @RequestsTabButton
          expect @CompletedUI
          expect-no @SellItemButton)");
  EXPECT_EQ(TestGame::Gold(), 100);
  EXPECT_EQ(Held("coffee"), 1);
  EXPECT_EQ(Stand->Requests, (OrderedMap<std::string, int>{{"wool", 5}, {"coffee", 0}}));

  // The popup stays open here, so it must ask the stand for the time again.
  Stand->MinutesLeft = 64;
  Play(R"(wait 1
          expect "1h 4m")");
}

TEST_F(Trade, TheMerchantClosesWhenItsStandIsGone) {
  OpenMerchant();
  Play(R"(expect "Nobody here needs anything")");
  // The open popup still refers to the stand and has to notice its end within the next second.
  Stand.reset();
  Driver.Wait(1);
  EXPECT_FALSE(PopupManager::IsPopupOpened(PopupType::Merchant));
}

TEST_F(Trade, TheMarketBuysCommonGoodsAtEachPiecesRoundedPrice) {
  SetGold(0);
  // A piece bought at 10 sells for 5.5, rounded to 6. Ten pieces therefore bring 60, where
  // rounding the total would give 55, and all fifteen bring 90.
  TestGame::Ships().AddCargoItem({CommonGameAssets::GetItemPreset("timber"), 15, 10}, 0.55f);
  TestGame::AddGoods("ruby", 1);
  Open<MarketPopup>(&MarketPopup::ShowMarketPopup);

  Play(R"(expect-no "Ruby"
          tap @TenItemsButton
          expect @SellItemButton "+60"
          tap @SellItemButton)");
  DoubleTap("OkButton");
  Play(R"(expect "In hold: 5"
          expect @SellItemButton "+6")");
  EXPECT_EQ(ChosenQuantity(), ShopButtons::OneItemQuantity);
  Play(R"(tap @MaxItemsButton
          tap @SellItemButton
          tap @OkButton
          expect "only buys common goods")");
  Restart();
  EXPECT_EQ(TestGame::Gold(), 90);
  EXPECT_EQ(Held("timber"), 0);
  EXPECT_EQ(Held("ruby"), 1);
}

TEST_F(Trade, AStorageSellsNoMoreThanItsStockAndSavesWhatIsLeft) {
  // Looks the region up on each call, so the check after Restart does not use a reference taken
  // before it.
  const auto firstArea = []() -> SpecialAreaData& {
    return TestGame::MapSagas().GetIslandRegions(0).begin()->second;
  };
  Play("grant levels 12\ngrant gold 100000");
  SpecialAreaData& area = firstArea();
  area.GenerateResources();
  const auto stock = area.GeneratedResources();
  // Copies the name and the count, which are still needed after the stock is sold and the game
  // restarted.
  const auto [itemId, pieces] = *stock.begin();
  // With fewer than ten in stock, the ten-piece button asks for more than there is.
  ASSERT_LT(pieces, 10);
  // Leaves a single kind, so that selling it out empties the region.
  for (const auto& [otherId, otherPieces] : stock) {
    if (otherId != itemId) area.RemoveResource(otherId, otherPieces);
  }
  // The unsold stock gets a full save interval first, so a later save has to replace it with the
  // emptied one.
  Driver.Wait(SaveManager::SaveIntervalSeconds + 1);
  Open<SpecialAreaStoragePopup>([&](SpecialAreaStoragePopup& popup) { popup.ShowStorage(area); });

  Play(R"(tap @InfoButton
          expect "Merchants Requests"
          tap @OkButton
          tap @TenItemsButton
          tap @BuyButton
          expect "Out of stock"
          expect "Restock in"
          wait 4)");
  Driver.Kill();
  Restart();
  EXPECT_EQ(Held(itemId), pieces);
  EXPECT_TRUE(firstArea().GeneratedResources().empty());
}

}  // namespace
}  // namespace Brinehold
