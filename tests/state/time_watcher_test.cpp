/*
 * Exercises the named timers of TimeWatcher, which fire only at its periodic checks. The tests
 * move the clock with RunSeconds or RunChecks and count the callbacks in Fired, so the expected
 * numbers follow from how many checks went by.
 */
#include "state/services/time_watcher.h"

#include <gtest/gtest.h>

#include "engine/scene/time.h"
#include "support/test_world.h"

namespace Brinehold {
namespace {

using namespace Engine;

struct Timers : testing::Test, TestWorld {
  // The extra 0.1 seconds per check keep rounding to whole frames from ending the run just short
  // of the last one.
  void RunChecks(int count) { RunSeconds(count * (TimeWatcher::EventsCheckInterval + 0.1)); }

  TimeWatcher& Watcher = Spawn<TimeWatcher>();
  int Fired = 0;
  Action Count = [this] { ++Fired; };
};

TEST_F(Timers, AOneShotFiresOnceAfterItsFirstDateEvenWithGameTimeStopped) {
  Time::SetScale(0);
  Watcher.RegisterNewTimerEvent("bay", DateTime::Now().AddMinutes(2), *this, Count);
  // The name is taken, so this earlier date is ignored and the two minutes stand.
  Watcher.RegisterNewTimerEvent("bay", DateTime::Now(), *this, Count);
  EXPECT_EQ(Watcher.GetTimerEventDescription("bay"), "2m");

  RunSeconds(119);
  EXPECT_EQ(Fired, 0);
  RunChecks(4);
  EXPECT_EQ(Fired, 1);
  EXPECT_EQ(Watcher.GetTimerEventDescription("bay"), "");
}

TEST_F(Timers, ARepeatingTimerCatchesUpOneIntervalAtEachCheck) {
  Watcher.RegisterEndLessTimerEvent("energy", DateTime::Now().AddMinutes(-30), TimeSpan::FromMinutes(10),
                                    *this, Count);
  RunChecks(2);
  EXPECT_EQ(Fired, 2);
  RunChecks(6);
  // Due 30, 20, 10 and 0 minutes ago makes four calls. The next is ten minutes after the start,
  // and as some seconds have passed, the description says 9m.
  EXPECT_EQ(Fired, 4);
  EXPECT_EQ(Watcher.GetTimerEventDescription("energy"), "9m");
}

TEST_F(Timers, ACallbackMayReplaceItsOwnTimer) {
  Watcher.RegisterNewTimerEvent("bay", DateTime::Now(), *this, [this] {
    Watcher.UnregisterTimerEvent("bay");
    Watcher.RegisterEndLessTimerEvent("bay", *this, Count);
  });
  RunChecks(3);
  // The first check runs the replacing callback, and the new timer fires at the other two.
  EXPECT_EQ(Fired, 2);
}

TEST_F(Timers, ATimerEndsWithItsOwnerAndFreesItsName) {
  {
    const Tracked owner;
    Watcher.RegisterEndLessTimerEvent("poll", owner, Count);
  }
  RunChecks(1);
  EXPECT_EQ(Fired, 0);
  // A name still in use would keep its old timer, as with the one-shot above, and Count would not
  // run.
  Watcher.RegisterEndLessTimerEvent("poll", *this, Count);
  RunChecks(1);
  EXPECT_EQ(Fired, 1);
}

}  // namespace
}  // namespace Brinehold
