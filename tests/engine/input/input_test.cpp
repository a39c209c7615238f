/*
 * Feeds raw events into the test world and checks the touches and keys that the game sees frame by
 * frame. Several events may arrive within one frame, and they are either spread over later frames
 * or added up.
 */
#include "engine/input/input.h"

#include <gmock/gmock.h>

#include "support/test_world.h"

namespace Engine {
namespace {

using Kind = InputEvent::Kind;
using enum TouchPhase;
using testing::ElementsAre;

class InputTest : public testing::Test, public TestWorld {
 protected:
  InputTest() { Input::Touches(); }

  // A frame without touches adds nothing, so the list can be shorter than the number of frames.
  std::vector<TouchPhase> PhasesOfNext(int frames) {
    std::vector<TouchPhase> phases;
    for (int i = 0; i < frames; ++i) {
      RunFrames();
      for (const Touch& touch : Input::Touches()) phases.push_back(touch.Phase);
    }
    return phases;
  }
};

TEST_F(InputTest, TapsWithinOneFrameAreAllSeen) {
  // Both taps arrive at once but are shown one phase per frame, so that no press is skipped.
  Inputs = {{Kind::PointerDown}, {Kind::PointerUp}, {Kind::PointerDown}, {Kind::PointerUp}};
  EXPECT_THAT(PhasesOfNext(6), ElementsAre(Began, Ended, Began, Ended));
}

TEST_F(InputTest, MovesWithinAFrameAddUpForEachFinger) {
  Inputs = {{Kind::PointerDown, 7, 10, 10}, {Kind::PointerDown, 3, 90, 90}};
  RunFrames();
  // Finger 3 goes from (90, 90) through (95, 90) to (100, 80), one movement of (10, -10). Finger 7
  // came first and still sets the pointer position.
  Inputs = {{Kind::PointerMove, 3, 95, 90}, {Kind::PointerMove, 3, 100, 80}};
  EXPECT_THAT(PhasesOfNext(1), ElementsAre(Stationary, Moved));
  EXPECT_EQ(Input::Touches()[1].Delta, Vec2(10, -10));
  EXPECT_EQ(Input::PointerPosition(), Vec2(10, 10));
}

TEST_F(InputTest, NothingStaysHeldWhenAReleaseIsLost) {
  // A second press without a release cancels the first touch before a new one begins.
  Inputs = {{Kind::PointerDown}, {.Type = Kind::KeyDown, .Text = "a"}, {Kind::PointerDown}};
  EXPECT_THAT(PhasesOfNext(3), ElementsAre(Began, Canceled, Began));
  EXPECT_EQ(Input::GetAxis("Horizontal"), -1);
  EXPECT_FALSE(Input::WasKeyPressed("a"));

  // A pause ends whatever is held, even though no release event follows.
  World::Current().SetPaused(true);
  World::Current().SetPaused(false);
  EXPECT_THAT(PhasesOfNext(2), ElementsAre(Canceled));
  EXPECT_FALSE(Input::IsKeyHeld("a"));
}

TEST_F(InputTest, TheWheelSpreadsTwoFingersAndLetsGo) {
  const auto spread = [] {
    return glm::distance(Input::Touches()[0].Position, Input::Touches()[1].Position);
  };
  // One wheel event stands in for a pinch, which ends without further input.
  Inputs = {{.Type = Kind::Wheel, .Wheel = 1}};
  ASSERT_THAT(PhasesOfNext(1), ElementsAre(Began, Began));
  const float first = spread();
  ASSERT_THAT(PhasesOfNext(1), ElementsAre(Moved, Moved));
  EXPECT_GT(spread(), first);
  RunSeconds(0.5);
  EXPECT_EQ(Input::TouchCount(), 0);
}

}  // namespace
}  // namespace Engine
