/*
 * Checks path finding on a flat grid of sea with a round rock in the middle, then an agent that
 * sails such a path. All tests share the same grid, 200 units wide with cells of 5, so cell
 * centres lie at odd multiples of 2.5.
 */
#include <gtest/gtest.h>

#include "engine/navigation/nav_agent.h"
#include "support/near.h"
#include "support/test_world.h"

namespace Engine {
namespace {

constexpr float RockRadius = 40;

NavGrid SeaWithRock() {
  NavGrid grid{{{-100, 0, -100}, {100, 0, 100}}, 5};
  grid.BlockDisc(Vec3{0}, RockRadius);
  return grid;
}

TEST(NavGrid, GoesStraightWhereItCanAndCloseRoundWhatIsInTheWay) {
  const NavGrid grid = SeaWithRock();
  // The path leaves out the start and drops the height of 9; one corner means a straight way.
  EXPECT_THAT(grid.FindPath({-80, 0, 70}, {80, 9, 60}), testing::ElementsAre(IsNear(80, 0, 60)));

  Vec3 from{-80, 0, 0};
  float length = 0;
  for (const Vec3 corner : grid.FindPath(from, {80, 0, 0})) {
    // The middle of a leg is where it cuts closest to the rock; the 4 units allow for the coarse
    // cells.
    EXPECT_GT(glm::length((from + corner) / 2.0f), RockRadius - 4);
    length += glm::distance(std::exchange(from, corner), corner);
  }
  EXPECT_THAT(from, IsNear(80, 0, 0));
  // Each tangent is sqrt(80 * 80 - 40 * 40), about 69.3, and the arc of 60 degrees is about 41.9,
  // so the ideal is about 180.4.
  EXPECT_NEAR(length, 180, 10);  // Two tangents and the arc between them.
}

TEST(NavGrid, FindsNoWayIntoARockOffTheEdgeOrThroughAWall) {
  NavGrid grid = SeaWithRock();
  EXPECT_TRUE(grid.FindPath({-80, 0, 0}, {0, 0, 0}).empty());
  EXPECT_TRUE(grid.FindPath({-80, 0, 0}, {-101, 0, 0}).empty());
  // The two discs reach from 30 to 110 on either side, overlapping the rock and passing the edge
  // at 100, which closes the sea.
  grid.BlockDisc({0, 0, 70}, RockRadius);
  grid.BlockDisc({0, 0, -70}, RockRadius);
  EXPECT_TRUE(grid.FindPath({-80, 0, 0}, {80, 0, 0}).empty());
}

TEST(NavGrid, LooksForWalkablePlacesOnlyAsFarAsItIsAsked) {
  const NavGrid grid = SeaWithRock();
  // The cell at 37.5 lies within the radius of 40, so the next one at 42.5 is the nearest.
  EXPECT_THAT(grid.NearestWalkable({30, 0, 1}, 20), testing::Optional(IsNear(42.5f, 0, 2.5f)));
  EXPECT_THAT(grid.NearestWalkable({150, 0, 1}, 60), testing::Optional(IsNear(97.5f, 0, 2.5f)));
  EXPECT_FALSE(grid.NearestWalkable(Vec3{0}, 30));
  EXPECT_FALSE(grid.NearestWalkable({500, 0, 0}, 200));
}

TEST(NavAgent, TurnsAboutAndArrivesWithoutCrossingTheRock) {
  TestWorld world;
  auto& agent = Spawn<NavAgent>(nullptr, Spawn<NavSurface>(nullptr, SeaWithRock()));
  agent.Speed = 20;
  agent.Acceleration = 40;
  agent.StoppingDistance = 4;
  agent.GetObject().SetPosition({0, 0, 60});
  ASSERT_TRUE(agent.SetDestination({0, 0, -70}));

  float closest = RockRadius;
  // The condition also records the closest approach, so the whole voyage is measured and not just
  // its end.
  EXPECT_TRUE(world.RunUntil([&] {
    closest = std::min(closest, glm::length(agent.GetObject().Position()));
    return agent.RemainingDistance() == 0;
  }));
  EXPECT_GT(closest, RockRadius - 6);
  EXPECT_THAT(agent.GetObject().Position(), IsNear(0, 0, -70, 4));
}

}  // namespace
}  // namespace Engine
