#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/scene/routines.h"
#include "engine/tween/tweens.h"
#include "hosts/headless/drive/hand.h"
#include "hosts/headless/drive/script.h"
#include "hosts/targets/sight.h"
#include "shell/popups/popup_manager.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BRINEHOLD_ASAN 1
#endif
#endif
#ifdef BRINEHOLD_ASAN
#include <sanitizer/allocator_interface.h>
#else
#include <malloc.h>
#endif

namespace Brinehold::Drive {
namespace {

using namespace Engine;

constexpr std::string_view ToHub = R"(grant tutorial
                                      tap @PlayButton
                                      expect-scene 1
                                      )";

// Two scene changes each way, through the map of an island and the map of the world.
constexpr std::string_view RoundTrip = R"(tap @SagaIsland1
                                          expect-scene 3
                                          tap @BackButton
                                          expect-scene 1
                                          tap @ExploreButton
                                          tap @WalkingModeButton
                                          expect-scene 2
                                          tap @ArchipelagoButton
                                          expect-scene 1
                                          wait 2)";

size_t HeapBytes() {
#ifdef BRINEHOLD_ASAN
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}

// What the game holds, less what the script's log keeps of it.
struct Holdings {
  int Objects = 0;
  int Handles = 0;
  int Routines = 0;
  int Tweens = 0;
  size_t Heap = 0;

  static Holdings Of(Driver& driver) {
    size_t logBytes = 0;
    for (const auto& entry : driver.Device().Log.Entries) logBytes += sizeof(entry) + entry.Line.capacity();
    return {World::Current().ObjectCount(), Assets::HandleCount(), World::Get<Engine::Routines>().Count(),
            Tweens::PlayingCount(), HeapBytes() - logBytes};
  }
};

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

TEST(RoughHandling, NothingGrowsOverAHundredSceneChanges) {
  constexpr int Changes = 100;
  constexpr int ChangesInATrip = 4;
  // The first visits fill the caches, which then hold steady over hundreds of changes.
  constexpr int WarmingTrips = 15;
  constexpr size_t HeapSlackBytes = 64 * 1024;

  Driver driver;
  Script{ToHub}.Play(driver);
  const Script trip{RoundTrip};
  for (int i = 0; i < WarmingTrips; ++i) trip.Play(driver);
  const Holdings before = Holdings::Of(driver);
  for (int i = 0; i < Changes / ChangesInATrip; ++i) trip.Play(driver);
  const Holdings after = Holdings::Of(driver);

  EXPECT_EQ(after.Objects, before.Objects);
  EXPECT_EQ(after.Handles, before.Handles);
  EXPECT_EQ(after.Routines, before.Routines);
  EXPECT_EQ(after.Tweens, before.Tweens);
  EXPECT_LT(after.Heap, before.Heap + HeapSlackBytes) << "from " << before.Heap;
}

}  // namespace
}  // namespace Brinehold::Drive
