#include <gtest/gtest.h>

#include "hosts/headless/drive/hand.h"
#include "hosts/headless/drive/script.h"
#include "shell/popups/popup_manager.h"

namespace Brinehold::Drive {
namespace {

using namespace Engine;

constexpr std::string_view ToHub = R"(grant tutorial
                                      tap @PlayButton
                                      expect-scene 1
                                      )";

// The shipyard films its ships on a stage of the hub's. Two quick fingers open it and the choice of the way
// to sea at once; the choice leaves the hub, and the shipyard must not be found at sea, reaching for that
// stage.
TEST(RoughHandling, APopupThatASceneAskedForClosesWithIt) {
  Driver driver;
  Script{std::string{ToHub} + "tap @Archipelago\nexpect @ShipButton"}.Play(driver);
  Hand hand{driver};
  const Vec2 shipyard = hand.Aim(Target::Named("ShipButton"));
  const Vec2 sea = hand.Aim(Target::Named("ExploreButton"));
  // The second finger comes down as the first lifts.
  auto& input = driver.Device().Input;
  hand.Press(shipyard);
  input.push_back({InputEvent::Kind::PointerUp, 0, shipyard.x, shipyard.y});
  input.push_back({InputEvent::Kind::PointerDown, 1, sea.x, sea.y});
  driver.Frame();
  input.push_back({InputEvent::Kind::PointerUp, 1, sea.x, sea.y});
  driver.Wait(0.2);
  ASSERT_TRUE(PopupManager::IsPopupOpened(PopupType::Ship));
  ASSERT_TRUE(PopupManager::IsPopupOpened(PopupType::Exploration));
  Script{"tap @WalkingModeButton\nexpect-scene 2\nexpect-no @PrevButton"}.Play(driver);
  EXPECT_FALSE(PopupManager::IsPopupOpened(PopupType::Ship));

  // And when the change comes by no touch at all.
  Script{
      "tap @ArchipelagoButton\nexpect-scene 1\ntap @Archipelago\ntap @ShipButton\nlaunch level 1 1\n"
      "expect-no @PrevButton"}
      .Play(driver);
}

}  // namespace
}  // namespace Brinehold::Drive
