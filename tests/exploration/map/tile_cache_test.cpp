/*
 * Checks that tiles and their ages outlive the cache object, which most steps build anew over the
 * same Files and Clock.
 */
#include "exploration/map/tile_cache.h"

#include <gtest/gtest.h>

#include "support/test_world.h"

namespace Brinehold {
namespace {

using namespace std::chrono_literals;

struct Cache : testing::Test, Engine::TestWorld {
  // As after a launch. It has room for two small tiles.
  TileCache Open() { return {Files, Clock, 8192}; }
};

TEST_F(Cache, KeepsATileForAWeekEvenWhenFullAndThenGivesUpTheOldest) {
  Open().Store("first", "1");
  Clock.Wall += 24h;
  Open().Store("second", "2");
  Clock.Wall += 6 * 24h;
  // On day 7 the first tile is exactly a week old and still fresh, so the third is turned away.
  Open().Store("third", "3");
  EXPECT_TRUE(Open().Find("first").value().IsFresh);
  EXPECT_FALSE(Open().Find("third"));

  // On day 9 the two tiles are 9 and 8 days old. Only the oldest makes way; the other is stale but
  // still found.
  Clock.Wall += 48h;
  Open().Store("third", "3");
  EXPECT_FALSE(Open().Find("first"));
  EXPECT_FALSE(Open().Find("second").value().IsFresh);
  EXPECT_EQ(Open().Find("third").value().Content, "3");
  EXPECT_EQ(Files.Contents.size(), 2);
}

TEST_F(Cache, ATileStoredByAWrongClockIsNotFreshForYears) {
  Clock.Wall += 1000 * 24h;
  Open().Store("tile", "1");
  // The tile's time now lies 1000 days ahead, and that must not pass for a young age.
  Clock.Wall -= 1000 * 24h;
  EXPECT_FALSE(Open().Find("tile").value().IsFresh);
}

TEST_F(Cache, GetsOverStrayFilesLostFilesAndAFullDisk) {
  Files.Write("Tiles/stray.tmp", "x");
  TileCache cache = Open();
  EXPECT_TRUE(Files.Contents.empty());

  cache.Store("lost", "1");
  Files.Contents.clear();
  EXPECT_FALSE(cache.Find("lost"));

  Files.IsFull = true;
  cache.Store("unwritten", "2");
  EXPECT_FALSE(cache.Find("unwritten"));
}

}  // namespace
}  // namespace Brinehold
