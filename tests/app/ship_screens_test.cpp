/*
 * Plays the harbour menu and the ship screens: buying, activating, painting, filming and upgrading
 * ships. Scripts do the tapping, while ShipService and the players' gold tell what really changed.
 * Several tests set up a shortage of space or gold first, expect a refusal that costs nothing,
 * then remove the obstacle and try again. The filming test goes below the screens and works out
 * the camera's place from the ship's bounds.
 */
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"
#include "platform/device.h"
#include "screens/hub/archipelago_menu.h"
#include "screens/ship/render_manager.h"
#include "screens/ship/ship_renderer.h"
#include "shell/hud/hud_events.h"
#include "support/near.h"
#include "support/played_game.h"

namespace Brinehold {
namespace {

using Harbour = PlayedGame;

// Asks for the sloop by name, whichever ship is active, and looks the stat up again each time so
// it also works after a restart.
ShipStat& SloopsHold() { return TestGame::Ships().GetShipStat("sloop", ShipStatType::Cargo); }

bool IsAShipBeingFilmed() {
  for (const auto& camera : Engine::FindAll<Engine::Camera>()) {
    // A camera with a target texture draws into a picture and not onto the screen; it counts only
    // while its object is active.
    if (camera->TargetTexture && camera->GetObject().IsActiveInHierarchy()) return true;
  }
  return false;
}

TEST_F(Harbour, TheMenuSurvivesQuickTapsAndMakesWayForAMiniGame) {
  Play("expect-no @ShipButton\ntap @Archipelago\nexpect @ShipButton");
  ArchipelagoMenu& menu = *Engine::FindFirst<ArchipelagoMenu>();
  // Two clicks with no frame between them close the menu and open it again, so the cabins button
  // must be there to tap afterwards.
  menu.OnArchipelagoClicked();
  menu.OnArchipelagoClicked();
  Play("wait 1\ntap @CabinsButton\ntap @ShipsCabinPopup/CloseButton");

  // The start of a mini-game closes the menu, and its immediate end must not bring it back.
  HudEvents::OnMiniGameStateChanged.Raise(true);
  HudEvents::OnMiniGameStateChanged.Raise(false);
  Play("wait 1\nexpect-no @ShipButton");
}

TEST_F(Harbour, AShipIsBoughtOncePaintedAndLeftAgain) {
  const int64_t gold = TestGame::Gold();
  const int price = CommonGameAssets::GetShipPreset("galleon")->GoldPrice;
  // Enough for two ships, so a second purchase by the double tap would succeed and be seen in the
  // gold.
  TestGame::Players().AddCurrency(CurrencyType::Gold, 2 * price);
  Play(R"(tap @Archipelago
          tap @ShipButton
          expect @ActiveShipUI
          tap @PrevButton
          expect-no @UpgradeButton)");
  EXPECT_TRUE(IsAShipBeingFilmed());
  DoubleTap("BuyShipButton");
  // Buying a ship also makes it the active one.
  EXPECT_EQ(TestGame::Ships().GetCurrentSelectedShipId(), "galleon");
  Play(R"(expect @UpgradeButton
          tap @ColorButton
          tap @BlueButton
          tap @NextButton
          tap @ActivateButton
          tap @ShipPopup/CloseButton
          wait 1)");
  // Closing the popup must stop the filming as well.
  EXPECT_FALSE(IsAShipBeingFilmed());

  Restart();
  // Twice the price was added and one price spent, so one is left over.
  EXPECT_EQ(TestGame::Gold(), gold + price);
  EXPECT_TRUE(TestGame::Ships().IsShipPurchased("galleon"));
  EXPECT_EQ(TestGame::Ships().GetCurrentSelectedShipId(), "sloop");
  EXPECT_EQ(TestGame::Ships().GetShip().ShipBodyColor(), "#2D5C86FF");
}

TEST_F(Harbour, EachShipIsFilmedFromBehindAndAboveIntoASquareAsHighAsTheScreen) {
  const int side = Engine::CurrentDevice().Screen.Height();
  ShipRenderer& stage = RenderManager::Instance().GetShipRenderer();
  for (const char* shipId : {"sloop", "galleon"}) {
    stage.StartShowingTheRender(shipId);
    const Engine::Object& lens = stage.GetObject().GetInChildren<Engine::Camera>()->GetObject();
    // The last, since the ship shown before is only destroyed at the end of the frame.
    const Engine::Bounds bounds =
        stage.GetObject().Find("ShipPosition")->GetAllInChildren<Engine::MeshRenderer>().back()->GetBounds();
    const Engine::Vec3 center = bounds.Center();
    const Engine::Vec3 halfSize = bounds.Size() / 2.0f;

    // Twice the ship's height above its middle and 3.6 half-lengths behind it, facing it, then lifted by 7.
    const Engine::Vec3 aim{lens.Position().x, center.y + 2 * halfSize.y, center.z - 2 * halfSize.z * 1.8f};
    // The direction is taken before the lift, so the raised camera looks along a parallel line.
    // The sideways position comes from the lens itself and is not tested.
    const Engine::Vec3 facing = glm::normalize(center - aim);
    EXPECT_THAT(lens.Position(), Engine::IsNear(aim.x, aim.y + 7, aim.z, 0.01f)) << shipId;
    EXPECT_THAT(lens.Forward(), Engine::IsNear(facing.x, facing.y, facing.z)) << shipId;
    EXPECT_EQ(RenderManager::Instance().GetRenderTexture()->Size(), Engine::Vec2(side, side));
  }
}

TEST_F(Harbour, PeopleAndThenCargoMustFitIntoTheNewShip) {
  ShipService& ships = TestGame::Ships();
  const auto capacityOf = [&](ShipStatType stat) {
    return static_cast<int>(
        ships.GetShipStat("schooner", stat).GetCurrentStatValue(ShipSubStatType::Capacity));
  };
  // The galleon gives room for more than the schooner can carry, and the gold rules out the price
  // as a reason for refusal.
  Play("grant ship galleon\ngrant gold 100000");
  // The loop includes the capacity itself, so it hires one sailor too many: with 8 cabins it
  // grants 9.
  for (int sailor = 0; sailor <= capacityOf(ShipStatType::Cabins); ++sailor) Play("grant crew bram_oakarm");
  TestGame::AddGoods("timber", capacityOf(ShipStatType::Cargo) + 1);
  const int64_t gold = TestGame::Gold();
  // From the galleon the next ship is the sloop and the one after it the schooner. Both must
  // refuse the people, whether the ship is activated or bought.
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
  // With one sailor fewer the people fit, so the next attempt gets as far as the cargo, which is
  // still one too much.
  crew.SellCrew(*crew.CrewMembersPlayerHas().front());
  Play(R"(tap @BuyShipButton
          tap "Clear Hold"
          tap @CargoPopup/CloseButton)");
  EXPECT_EQ(ships.GetCurrentSelectedShipId(), "galleon");

  // The hold was exactly one item over the limit, so removing one is enough for the purchase to go
  // through.
  ships.RemoveCargoItems("timber", 1);
  Play("tap @BuyShipButton");
  EXPECT_EQ(ships.GetCurrentSelectedShipId(), "schooner");
}

TEST_F(Harbour, AStatIsUpgradedOnceAndOnlyWhenPaidFor) {
  Play("grant gold 1000\ngrant goods timber 20");
  // Both costs are read before the upgrade, while the stat is still at its first level.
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
  // The model counts levels from zero and the screen from one, so the "Level 2" shown above is 1
  // here. It also proves that the unpaid tap raised nothing.
  EXPECT_EQ(SloopsHold().CurrentLevel(), 1);
  EXPECT_EQ(TestGame::Ships().GetCargoItemQuantity("timber"), timberLeft);
}

}  // namespace
}  // namespace Brinehold
