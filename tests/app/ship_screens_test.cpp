#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "screens/hub/archipelago_menu.h"
#include "shell/hud/hud_events.h"
#include "support/played_game.h"

namespace Brinehold {
namespace {

using Harbour = PlayedGame;

ShipStat& SloopsHold() { return TestGame::Ships().GetShipStat("sloop", ShipStatType::Cargo); }

bool IsAShipBeingFilmed() {
  for (const auto& camera : Engine::FindAll<Engine::Camera>()) {
    if (camera->TargetTexture && camera->GetObject().IsActiveInHierarchy()) return true;
  }
  return false;
}

TEST_F(Harbour, TheMenuSurvivesQuickTapsAndMakesWayForAMiniGame) {
  Play("expect-no @ShipButton\ntap @Archipelago\nexpect @ShipButton");
  ArchipelagoMenu& menu = *Engine::FindFirst<ArchipelagoMenu>();
  menu.OnArchipelagoClicked();
  menu.OnArchipelagoClicked();
  Play("wait 1\ntap @CabinsButton\ntap @ShipsCabinPopup/CloseButton");

  HudEvents::OnMiniGameStateChanged.Raise(true);
  HudEvents::OnMiniGameStateChanged.Raise(false);
  Play("wait 1\nexpect-no @ShipButton");
}

TEST_F(Harbour, AShipIsBoughtOncePaintedAndLeftAgain) {
  const int64_t gold = TestGame::Gold();
  const int price = CommonGameAssets::GetShipPreset("galleon")->GoldPrice;
  TestGame::Players().AddCurrency(CurrencyType::Gold, 2 * price);
  Play(R"(tap @Archipelago
          tap @ShipButton
          expect @ActiveShipUI
          tap @PrevButton
          expect-no @UpgradeButton)");
  EXPECT_TRUE(IsAShipBeingFilmed());
  DoubleTap("BuyShipButton");
  EXPECT_EQ(TestGame::Ships().GetCurrentSelectedShipId(), "galleon");
  Play(R"(expect @UpgradeButton
          tap @ColorButton
          tap @BlueButton
          tap @NextButton
          tap @ActivateButton
          tap @ShipPopup/CloseButton
          wait 1)");
  EXPECT_FALSE(IsAShipBeingFilmed());

  Restart();
  EXPECT_EQ(TestGame::Gold(), gold + price);
  EXPECT_TRUE(TestGame::Ships().IsShipPurchased("galleon"));
  EXPECT_EQ(TestGame::Ships().GetCurrentSelectedShipId(), "sloop");
  EXPECT_EQ(TestGame::Ships().GetShip().ShipBodyColor(), "#0000FFFF");
}

TEST_F(Harbour, PeopleAndThenCargoMustFitIntoTheNewShip) {
  ShipService& ships = TestGame::Ships();
  const auto capacityOf = [&](ShipStatType stat) {
    return static_cast<int>(
        ships.GetShipStat("schooner", stat).GetCurrentStatValue(ShipSubStatType::Capacity));
  };
  Play("grant ship galleon\ngrant gold 100000");
  for (int sailor = 0; sailor <= capacityOf(ShipStatType::Cabins); ++sailor) Play("grant crew bram_oakarm");
  TestGame::AddGoods("timber", capacityOf(ShipStatType::Cargo) + 1);
  const int64_t gold = TestGame::Gold();
  Play(R"(tap @Archipelago
          tap @ShipButton
          tap @NextButton
          tap @ActivateButton
          expect "No space for passengers!"
          tap @OkButton
          tap @NextButton
          tap @BuyShipButton
          expect "No space for passengers!"
          tap @OkButton)");
  EXPECT_EQ(TestGame::Gold(), gold);

  Crew& crew = TestGame::Crews().GetCrew();
  crew.SellCrew(*crew.CrewMembersPlayerHas().front());
  Play(R"(tap @BuyShipButton
          tap "Clear Hold"
          tap @CargoPopup/CloseButton)");
  EXPECT_EQ(ships.GetCurrentSelectedShipId(), "galleon");

  ships.RemoveCargoItems("timber", 1);
  Play("tap @BuyShipButton");
  EXPECT_EQ(ships.GetCurrentSelectedShipId(), "schooner");
}

TEST_F(Harbour, AStatIsUpgradedOnceAndOnlyWhenPaidFor) {
  Play("grant gold 1000\ngrant goods timber 20");
  const int64_t goldLeft = TestGame::Gold() - SloopsHold().CalculateGoldUpgradeCost();
  const int timberLeft = 20 - SloopsHold().GetResourcesCost().at("timber");
  Play(R"(tap @Archipelago
          tap @ShipButton
          tap @CargoStat/UpgradeButton
          expect @ShipStatTile "Level 1")");
  DoubleTap("ShipStatTile/UpgradeButton");
  EXPECT_EQ(TestGame::Gold(), goldLeft);

  // The gold goes while the button is still lit.
  TestGame::Players().SpendCurrency(CurrencyType::Gold, goldLeft);
  Play(R"(wait 0.5
          tap @ShipStatTile/UpgradeButton
          tap @ShipStatsPopup/CloseButton
          expect @CargoStat "Level 2")");

  Restart();
  EXPECT_EQ(SloopsHold().CurrentLevel(), 1);
  EXPECT_EQ(TestGame::Ships().GetCargoItemQuantity("timber"), timberLeft);
}

}  // namespace
}  // namespace Brinehold
