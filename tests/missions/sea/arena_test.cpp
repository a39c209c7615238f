/*
 * Fills the sea arena with islands, bombs, repairs and pirates and checks how they act on the
 * player's ship and on each other. Begin sets up a battle, with a plan of the test's own where the
 * layout matters; Put or SetPosition then places things in the ship's way, and the test runs time
 * until something happens. The ship sails towards positive z by itself, so a thing placed at a
 * greater z gets met without any input. Later tests cover the pirates' shots, the reuse of their
 * balls and the marks for pirates out of sight.
 */
#include "missions/sea/arena/area_indicator.h"
#include "missions/sea/arena/ball.h"
#include "missions/sea/arena/bomb_obstacle.h"
#include "missions/sea/arena/health_upgrade.h"
#include "missions/sea/arena/sea_battle_island.h"
#include "missions/sea/ships/pirate_triggers.h"
#include "sea_fight.h"

namespace Brinehold {
namespace {

using namespace Engine;
using ArenaTest = SeaFight;

// Hands back a Ref rather than a plain reference, because the thing may be gone before the test
// is: a used-up repair is recognised by its Ref turning empty.
template <typename T, typename... Args>
Ref<T> Put(Vec3 place, Args... args) {
  T& thing = Spawn<T>(nullptr, args...);
  thing.GetObject().SetPosition(place);
  return thing;
}

TEST_F(ArenaTest, IsFilledAsPlannedUntilTheSitesRunOut) {
  ArenaPlan plan = Arena::StandardPlan();
  Begin(plan);
  EXPECT_EQ(FindAll<SeaBattleIsland>().size(), 3 * plan.Islands.size());
  EXPECT_EQ(FindAll<HealthUpgrade>().size(), 6u);
  EXPECT_EQ(FindAll<BombObstacle>().size(), 10u);

  // The plan still asks for as many islands as before but has two sites left, so two are built,
  // and on different sites.
  plan.IslandSpawnPositions.resize(2);
  plan.PirateShipSpawnPositions.resize(1);
  Begin(plan);
  const auto islands = FindAll<SeaBattleIsland>();
  ASSERT_EQ(islands.size(), 2u);
  EXPECT_NE(islands[0]->GetObject().Position(), islands[1]->GetObject().Position());
  EXPECT_EQ(Battle->EnemyShips().size(), 1u);
}

TEST_F(ArenaTest, PiratesWanderWithoutRunningAground) {
  ArenaPlan plan = Arena::StandardPlan();
  plan.Collectables.clear();
  Begin(plan);
  Ship().SetEnabled(false);
  const auto islands = FindAll<SeaBattleIsland>();
  const Ref<MiniGameEnemyShip> watched = Battle->EnemyShips().front();
  // Adds up the way in steps of half a second, 80 of them or 40 seconds. Over 400 means more than
  // 10 a second on average; without this, pirates that never moved would pass the test too.
  float sailed = 0;
  for (int step = 0; step < 80; ++step) {
    const Vec3 before = watched->GetObject().Position();
    RunSeconds(0.5);
    sailed += glm::distance(before, watched->GetObject().Position());
    for (const auto& pirate : Battle->EnemyShips()) {
      for (const auto& island : islands) {
        ASSERT_GT(glm::distance(pirate->GetObject().Position(), island->GetObject().Position()),
                  SeaBattleIsland::Radius + 8);
      }
    }
  }
  EXPECT_GT(sailed, 400);
}

TEST_F(ArenaTest, TheTutorialStopsTimeInTheFirstTwoBattles) {
  // The count of tutorials seen is kept in the preferences, so it has to start from nothing: the
  // first two battles then stand still at scale 0 and the third runs at 1.
  Preferences.DeleteKey(SeaBattleTutorial::CountKey);
  for (const float scale : {0.0f, 0.0f, 1.0f}) {
    Begin();
    EXPECT_EQ(Time::Scale(), scale);
    Hud->Tutorial().ExitTheTutorial();
  }
}

TEST_F(ArenaTest, ABombHurtsOnceAndARepairHealsOnceUpToTheMaximum) {
  Begin();
  Ship().GetDamage(20);
  Put<BombObstacle>({0, 0, 30});
  ASSERT_TRUE(RunUntil([&] { return HealthLost() > 20; }));
  // Three more seconds at the same place in the count show that the bomb does not strike again.
  RunSeconds(3);
  EXPECT_EQ(HealthLost(), 20 + BombObstacle::Damage);

  // The first repair takes HealAmount off the loss. The second would give back more than is
  // missing and has to stop at full health, so the loss is 0 and not negative.
  for (const int lost : {20 + BombObstacle::Damage - HealthUpgrade::HealAmount, 0}) {
    const auto repair = Put<HealthUpgrade>(Position() + Vec3{0, 0, 40});
    ASSERT_TRUE(RunUntil([&] { return !repair; }));
    EXPECT_EQ(HealthLost(), lost);
  }
}

TEST_F(ArenaTest, IslandsAndBordersThrowTheShipBack) {
  Begin();
  const auto island = Put<SeaBattleIsland>({0, 0, 60}, "arena/palms");
  // The ship sails towards positive z, so a negative speed there means that it has been thrown
  // back.
  ASSERT_TRUE(RunUntil([&] { return Ship().Velocity().z < 0; }));
  EXPECT_EQ(HealthLost(), SeaBattleIsland::Damage);

  Begin();
  Ship().GetObject().SetPosition({0, 0, Arena::HalfDepth - 30});
  // The border pushes back as an island does but costs no health; the second Begin gives a ship
  // without the island's damage.
  ASSERT_TRUE(RunUntil([&] { return Ship().Velocity().z < -100; }, 2));
  EXPECT_LT(Position().z, Arena::HalfDepth);
  EXPECT_EQ(HealthLost(), 0);
}

TEST_F(ArenaTest, RammingHurtsBothShips) {
  const MiniGameEnemyShip& pirate = BeginWithPirateAt({0, 0, 60});
  ASSERT_TRUE(RunUntil([&] { return Ship().Velocity().z < 0; }, 1.5));
  EXPECT_EQ(HealthLost(), HitArea::Damage);
  EXPECT_EQ(pirate.Health(), pirate.MaxHealth() - HitArea::Damage);
}

TEST_F(ArenaTest, ABombGoesOffUnderAPirateButNotWithinItsRange) {
  const MiniGameEnemyShip& pirate = BeginWithPirateAt({300, 0, 0});
  // This bomb lies 80 away from the pirate and must stay whole; only the one at the pirate's own
  // place may go off.
  const auto inRange = Put<BombObstacle>({300, 0, 80});
  const auto underneath = Put<BombObstacle>({300, 0, 0});
  RunSeconds(0.2);
  EXPECT_FALSE(inRange->HasExploded());
  EXPECT_TRUE(underneath->HasExploded());
  EXPECT_EQ(pirate.Health(), pirate.MaxHealth() - BombObstacle::Damage);
}

TEST_F(ArenaTest, APirateFiresAheadOfAShipInRangeAndItsBallOutlivesIt) {
  MiniGameEnemyShip& pirate = BeginWithPirateAt({100, 0, 260});
  ASSERT_TRUE(RunUntil([] { return bool{FindFirst<Ball>()}; }));
  // The pirate starts farther off and the ship sails closer, so the distance at the first ball
  // tells at which range it opened fire.
  const float distance = glm::distance(Position(), pirate.GetObject().Position());
  EXPECT_NEAR(distance, MiniGameEnemyShip::Range, 20);
  const Vec3 ring = FindFirst<AreaIndicator>()->GetObject().Position();
  // The ring lies where the ship will be in 0.8 seconds at its base speed, not where it is now.
  EXPECT_THAT(ring - Position(), IsNear(0, 0, 0.8f * MiniGamePlayerShip::BaseSpeed, 1));

  // A whole volley, most of it too late.
  for (int ball = 0; ball < 3; ++ball) pirate.GetDamage(1000);
  // The first hit is deadly and the other two strike a pirate already sinking. It stays in the
  // list for a while, is gone after 1.3 seconds in all, and must leave one wreck, not three.
  RunSeconds(0.4);
  EXPECT_EQ(Battle->EnemyShips().size(), 1u);
  RunSeconds(0.9);
  EXPECT_TRUE(Battle->EnemyShips().empty());
  const auto& roots = World::Current().Roots();
  EXPECT_EQ(std::count_if(roots.begin(), roots.end(), [](const Object* o) { return o->Name() == "Wreck"; }),
            1);
}

// A pirate's ball is put away as soon as it has struck and its smoke has gone, well before the next shot,
// which takes it up again and strikes with it as with a new one. The ring where it was to land goes as it
// strikes.
TEST_F(ArenaTest, APirateFiresTheSameBallAgainOnceItHasStruck) {
  const MiniGameEnemyShip& pirate = BeginWithPirateAt({100, 0, 260});
  std::vector<const Ball*> balls;
  for (int shot = 0; shot < 3; ++shot) {
    SCOPED_TRACE(shot);
    ASSERT_TRUE(RunUntil([] { return bool{FindFirst<Ball>()}; }));
    const Ref<Ball> ball = FindFirst<Ball>();
    // The bare pointer is kept only to compare identities at the end and is never followed.
    balls.push_back(ball.Get());
    // The ring is looked up beneath the pirate, not beneath the ball, so it can go while the ball
    // still smokes.
    const Ref<AreaIndicator> ring = pirate.GetObject().GetInChildren<AreaIndicator>();
    ASSERT_TRUE(ring) << "no ring shows where it lands";
    EXPECT_TRUE(RunUntil([&] { return !ring->GetObject().IsActive(); }, Ball::FlightSeconds + 0.2))
        << "the ring outlasts the ball";
    EXPECT_TRUE(RunUntil([&] { return !ball->GetObject().IsActive(); }, Ball::FlightSeconds + 0.7))
        << "it struck nothing";
  }
  EXPECT_THAT(balls, testing::Each(balls.front()));
}

TEST_F(ArenaTest, APirateOutOfSightIsMarkedAtItsEdgeOfTheScreen) {
  Object& pirate = BeginWithPirateAt({0, 0, 100}).GetObject();
  Object& indicator = *Hud->GetObject().Find("EnemyShipIndicator");
  EXPECT_FALSE(indicator.IsActive());

  // An edge is given as a share of the screen, with y counted from the bottom: {1, 0.5} stands for
  // 1920, 540. A point behind the camera would project mirrored, which the last case catches.
  const struct {
    Vec3 Place;
    Vec2 Edge;
  } cases[] = {{{400, 0, 0}, {1, 0.5f}},
               {{-400, 0, 0}, {0, 0.5f}},
               {{0, 0, -200}, {0.5f, 0}},
               {{0, 0, -600}, {0.5f, 0}}};  // The last is behind the camera.
  for (const auto& c : cases) {
    pirate.SetPosition(c.Place);
    RunFrames(2);
    ASSERT_TRUE(indicator.IsActive());
    EXPECT_THAT(indicator.Position(), IsNear(c.Edge.x * 1920, c.Edge.y * 1080, 0, 100));
  }

  // In a bottom corner it stands on the hint for turning, which it would hide.
  pirate.SetPosition({-900, 0, -300});
  RunFrames(2);
  EXPECT_THAT(indicator.Position(), IsNear(80, 242, 0, 1));
}

TEST_F(ArenaTest, EachPirateOutOfSightIsMarkedTowardsItselfAndAMarkGoesWithASunkPirate) {
  Begin({.EnemyShipCount = 2, .PirateShipSpawnPositions = {{0, 0, 100}, {0, 0, 120}}});
  const auto pirates = Battle->EnemyShips();
  ASSERT_EQ(pirates.size(), 2u);
  // Without their agents the pirates stay where the test puts them.
  for (const auto& pirate : pirates) pirate->GetObject().Get<NavAgent>()->SetEnabled(false);
  const auto marks = [&] {
    std::vector<Vec3> shown;
    // Each further mark is a sibling of the first indicator, so all children of its parent are
    // looked at and only the active ones count.
    for (const Object* mark : Hud->GetObject().Find("EnemyShipIndicator")->Parent()->Children()) {
      if (mark->IsActive()) shown.push_back(mark->Position());
    }
    return shown;
  };
  const auto place = [&](Vec3 first, Vec3 second) {
    pirates[0]->GetObject().SetPosition(first);
    pirates[1]->GetObject().SetPosition(second);
    RunFrames(2);
  };

  // One pirate in sight and one to the right give a single mark at the right edge. Swapping the
  // roles next shows that either pirate can claim it.
  place({0, 0, 100}, {400, 0, 0});
  ASSERT_EQ(marks().size(), 1u);
  EXPECT_THAT(marks()[0], IsNear(1920, 540, 0, 100));
  place({-400, 0, 0}, {0, 0, 100});
  ASSERT_EQ(marks().size(), 1u);
  EXPECT_THAT(marks()[0], IsNear(0, 540, 0, 100));
  place({-400, 0, 0}, {400, 0, 0});
  EXPECT_EQ(marks().size(), 2u);

  // Once the first has gone down, the marks are for the one that is left.
  pirates[0]->GetObject().SetPosition({0, 0, 100});
  // The sunk pirate is the one in sight, so the mark that remains must belong to the second, still
  // 400 to the right.
  pirates[0]->GetDamage(static_cast<int>(pirates[0]->MaxHealth()));
  RunSeconds(1);
  ASSERT_EQ(Battle->EnemyShips().size(), 1u);
  ASSERT_EQ(marks().size(), 1u);
  EXPECT_NEAR(marks()[0].x, 1920, 100);  // The ship has sailed on meanwhile, so the height is another.
}

}  // namespace
}  // namespace Brinehold
