/*
 * Tests triggers, collisions, queries and driven bodies against a running world. Shapes are placed
 * first, then the game side changes them, and either a few frames pass or a query is made at once.
 * The physics keeps its own copy of a collider between steps, so many tests change one thing and
 * check that both the new place is found and the old one is empty. Frames last a sixtieth of a
 * second, which the expected distances rely on.
 */
#include <algorithm>
#include <span>
#include <string>

#include "engine/physics/physics.h"
#include "engine/tween/tweens.h"
#include "support/near.h"
#include "support/test_world.h"

namespace Engine {
namespace {

// Sets position and layer right after spawning, before a step can see the shape at the origin.
template <typename Shape, typename Size>
Shape& Place(Vec3 position, Size size, int layer = DefaultLayer) {
  Shape& shape = Spawn<Shape>(nullptr, size);
  shape.GetObject().SetPosition(position);
  shape.GetObject().SetLayer(layer);
  return shape;
}

// A change to the world, and the entries and exits that a trigger then reports.
struct TriggerStep {
  Action Change;
  // The exact text of the step's events in order; an empty string demands silence.
  const char* Heard;
};

// Makes each change in turn, lets the world go on with `advance`, and checks what the trigger heard.
template <typename Advance>
void ExpectHeard(Collider& trigger, std::span<const TriggerStep> steps, Advance advance) {
  // Tracked, so the subscriptions end with this local object, which the handlers refer to.
  struct : Tracked {
    std::string Story;
  } listener;
  trigger.OnTriggerEnter.Subscribe(listener, [&] { listener.Story += "in "; });
  trigger.OnTriggerExit.Subscribe(listener, [&] { listener.Story += "out "; });
  for (const TriggerStep& step : steps) {
    step.Change();
    advance();
    // Taking the story also empties it, so an event is counted for one step only.
    EXPECT_EQ(std::exchange(listener.Story, ""), step.Heard) << "step " << &step - steps.data();
  }
}

TEST(Physics, ATriggerReportsEntriesAndExits) {
  TestWorld world;
  auto& range = Place<SphereCollider>({0, 0, 0}, 700.0f, 7);
  range.IsTrigger = true;
  Object& island = Place<BoxCollider>({100, 0, 0}, Vec3{40}, 12).GetObject();
  // The island leaves at (600, 600) because its nearest corner is then about 820 from the middle,
  // beyond 700 but within the later 900. Switching the trigger off and on reports a fresh entry
  // without an exit. The layer rule works in either order of its arguments, and a destroyed island
  // gives no exit.
  const TriggerStep steps[] = {{[] {}, "in "},
                               {[&] {
                                  island.SetPosition({-650, 0, 5});
                                },
                                ""},
                               {[&] {
                                  island.SetPosition({600, 0, 600});
                                },
                                "out "},
                               {[&] { range.Radius = 900; }, "in "},
                               {[&] {
                                  range.SetEnabled(false);
                                  range.SetEnabled(true);
                                },
                                "in "},
                               {[&] { Physics::IgnoreLayerCollision(12, 7); }, "out "},
                               {[&] { Physics::IgnoreLayerCollision(7, 12, false); }, "in "},
                               {[&] { Destroy(island); }, ""}};
  ExpectHeard(range, steps, [&] { world.RunFrames(5); });
}

// The shapes of a pair that touches a trigger are only tested again once one of the two has moved or come
// back, so a pair that rests must keep its contact, and lose it as soon as one leaves.
TEST(Physics, ATriggerKeepsWhatRestsInItUntilItLeaves) {
  TestWorld world;
  auto& water = Place<BoxCollider>({0, 0, 0}, Vec3{100, 2, 100}, 4);
  water.IsTrigger = true;
  Object& rock = Place<SphereCollider>({10, 0, 0}, 1.0f).GetObject();
  // The water ends at x = 50 and the rock has a radius of 1, so at 49.5 it still touches. Three
  // units of travel take it to 52.5, clear of the edge, and the way back brings it in again.
  // Gaining a Rigidbody while at rest must cause no event.
  const TriggerStep steps[] = {{[] {}, "in "},
                               {[] {}, ""},
                               {[&] {
                                  rock.SetPosition({200, 0, 0});
                                },
                                "out "},
                               {[&] {
                                  rock.SetPosition({10, 0, 0});
                                },
                                "in "},
                               {[&] {
                                  rock.SetPosition({49.5f, 0, 0});
                                },
                                ""},
                               {[&] { rock.Add<Rigidbody>(); }, ""},
                               {[&] {
                                  rock.Get<Rigidbody>()->Velocity = {3, 0, 0};
                                },
                                "out "},
                               {[&] {
                                  rock.Get<Rigidbody>()->Velocity = {-3, 0, 0};
                                },
                                "in "},
                               {[&] {
                                  rock.Get<Rigidbody>()->Velocity = {0, 0, 0};
                                },
                                ""}};
  ExpectHeard(water, steps, [&] { world.RunSeconds(1); });
}

// In a step, every exit comes before any entry, and each kind comes in the order the colliders came.
TEST(Physics, ATriggerHearsExitsThenEntriesInTheOrderTheCollidersCame) {
  TestWorld world;
  auto& range = Place<SphereCollider>({0, 0, 0}, 10.0f);
  range.IsTrigger = true;
  std::vector<Object*> rocks;
  // Rocks 0, 1, 3 and 5 start within the radius of 10, while 2 and 4 lie outside it.
  for (const float x : {0, 2, 30, 4, 40, 6})
    rocks.push_back(&Place<BoxCollider>({x, 0, 0}, Vec3{1}).GetObject());
  struct : Tracked {
    std::string Story;
  } listener;
  const auto tell = [&](const char* kind, const Collider& other) {
    // Turns the collider into its place in the list, so the story shows the order in which the
    // rocks were made.
    const auto rock = std::find(rocks.begin(), rocks.end(), &other.GetObject());
    listener.Story += kind + std::to_string(rock - rocks.begin()) + " ";
  };
  range.OnTriggerEnter.Subscribe(listener, [&](Collider& other) { tell("in", other); });
  range.OnTriggerExit.Subscribe(listener, [&](Collider& other) { tell("out", other); });
  // The third rock leaves along the line from the trigger's middle through where it lay, straight on through.
  const auto move = [&](std::initializer_list<std::pair<int, Vec3>> moves) {
    for (const auto& [rock, position] : moves) rocks[rock]->SetPosition(position);
  };
  const TriggerStep steps[] = {{[] {}, "in0 in1 in3 in5 "},
                               {[] {}, ""},
                               {[&] {
                                  // The moves are listed out of order on purpose of the check: 4
                                  // is moved before 2 and still has to be reported after it,
                                  // behind both exits.
                                  move({{4, {1, 0, 1}}, {1, {0, 0, 50}}, {2, {-3, 0, 0}}, {5, {0, 0, 60}}});
                                },
                                "out1 out5 in2 in4 "},
                               {[&] {
                                  move({{0, {0, 0, 70}}, {1, {0, 0, 1}}});
                                },
                                "out0 in1 "},
                               {[&] {
                                  move({{2, {80, 0, 0}}, {3, {0, 0, 90}}, {4, {0, 0, 99}}});
                                },
                                "out2 out3 out4 "},
                               {[] {}, ""}};
  for (const TriggerStep& step : steps) {
    step.Change();
    world.RunFrames(3);
    EXPECT_EQ(std::exchange(listener.Story, ""), step.Heard) << "step " << &step - steps;
  }
}

TEST(Physics, ABodyGlidesUntilAWallStopsIt) {
  TestWorld world;
  auto& hull = Place<BoxCollider>({0, 0, 0}, Vec3{2});
  Object& ship = hull.GetObject();
  ship.Add<Rigidbody>().Velocity = {6, 0, 0};
  // The near face of the wall is at x = 10 and the hull reaches 1 ahead of its middle, so it stops
  // at 9.
  Place<BoxCollider>({11, 0, 0}, Vec3{2, 10, 50});
  std::vector<Vec3> normals;
  hull.OnCollisionEnter.Subscribe(world, [&](const Collision& hit) { normals.push_back(hit.Normal); });

  world.RunFrames(10);
  for (int frame = 0; frame < 12; ++frame) {
    const float before = ship.Position().x;
    world.RunFrames();
    // A speed of 6 gives 0.1 per frame, and the tight tolerance rules out frames that stand still
    // or jump.
    EXPECT_NEAR(ship.Position().x - before, 0.1, 0.005);
  }
  world.RunSeconds(3);
  EXPECT_THAT(ship.Position(), IsNear(9, 0, 0, 0.15f));
  // One entry for the whole contact, with the normal pointing from the wall back to the hull.
  EXPECT_THAT(normals, testing::ElementsAre(IsNear(-1, 0, 0)));

  ship.SetPosition({-20, 0, 0});
  world.RunFrames(3);
  // Three frames at the old speed would cover 0.3, so the wall must have taken the speed away,
  // too.
  EXPECT_THAT(ship.Position(), IsNear(-20, 0, 0, 0.1f));
}

TEST(Physics, QueriesSeeObjectsWhereTheyAreNow) {
  TestWorld world;
  // The rays start inside this large sphere, and it must not appear among their hits.
  Place<SphereCollider>({0, 0, 0}, 700.0f, 7);
  auto& far = Place<BoxCollider>({0, 0, 30}, Vec3{2}, 12);
  auto& near = Place<SphereCollider>({50, 0, 0}, 1.0f, 3);
  world.RunFrames(2);
  // No frame runs between this move and the queries, so they have to fetch the new position
  // themselves.
  near.GetObject().SetPosition({0, 0, 10});

  const auto hits = Physics::RaycastAll({});
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].Target, &near);
  EXPECT_THAT(hits[1].Point, IsNear(0, 0, 29, 0.05f));
  EXPECT_EQ(Physics::Raycast({}, 100, MaskOf(12))->Target, &far);
  // The near sphere begins at a distance of 9, just out of reach.
  EXPECT_FALSE(Physics::Raycast({}, 8));
  // The sphere covers z from 20 to 30, which leaves out the near collider at 10.
  EXPECT_THAT(Physics::OverlapSphere({0, 0, 25}, 5, MaskOf(3, 12)), testing::ElementsAre(&far));
}

// Bodies that nothing drives are only re-synced when something they are made from has changed, so each
// kind of change must still reach the queries.
TEST(Physics, QueriesSeeEveryChangeToAStillCollider) {
  TestWorld world;
  Object& fleet = Object::Create("Fleet");
  auto& hull = Spawn<BoxCollider>(&fleet, Vec3{2});
  const auto seen = [&](Vec3 center) { return !Physics::OverlapSphere(center, 0.5f).empty(); };
  world.RunFrames(2);
  ASSERT_TRUE(seen({0, 0, 0}));

  const struct {
    Action Change;
    // Now is a point the changed collider must cover, and Before is one that it covered until
    // then.
    Vec3 Now, Before;
  } changes[] = {{[&] {
                    fleet.SetPosition({20, 0, 0});
                  },
                  {20, 0, 0},
                  {0, 0, 0}},
                 {[&] {
                    hull.GetObject().SetLocalPosition({0, 0, 10});
                  },
                  {20, 0, 10},
                  {20, 0, 0}},
                 {[&] { fleet.SetLocalScale(4); }, {20, 0, 43}, {20, 0, 10}},
                 {[&] { hull.Size = Vec3{0.5f}; }, {20, 0, 40}, {20, 0, 43}},
                 {[&] {
                    // The centre is scaled as well: 5 * 4 = 20 beyond the object's 40.
                    hull.Center = {0, 0, 5};
                  },
                  {20, 0, 60},
                  {20, 0, 40}}};
  for (const auto& change : changes) {
    change.Change();
    // Asked before any frame runs, and once more after two frames, so a later step must not undo
    // the change.
    EXPECT_TRUE(seen(change.Now)) << "change " << &change - changes;
    EXPECT_FALSE(seen(change.Before)) << "change " << &change - changes;
    world.RunFrames(2);
    EXPECT_TRUE(seen(change.Now)) << "change " << &change - changes;
  }
}

// A driven body is only re-synced when the game has changed its object or collider, not when it was merely
// shown between two steps. The game makes its changes in its updates, just before the body is shown.
TEST(Physics, QueriesSeeADrivenBodyWhereItIsNow) {
  TestWorld world;
  auto& hull = Place<BoxCollider>({0, 0, 0}, Vec3{10, 2, 1});
  Object& ship = hull.GetObject();
  Rigidbody& drive = ship.Add<Rigidbody>();
  const auto seen = [&](Vec3 center) { return !Physics::OverlapSphere(center, 0.4f).empty(); };
  world.RunFrames(2);
  // The hull is 10 long, so a point 4 from its middle shows its length as well as its place.
  ASSERT_TRUE(seen({4, 0, 0}));

  const struct {
    Action Change;
    Vec3 Now, Before;
  } changes[] = {{[&] {
                    ship.SetPosition({30, 0, 0});
                  },
                  {34, 0, 0},
                  {4, 0, 0}},
                 {[&] { ship.SetRotation(Euler(0, 90, 0)); }, {30, 0, 4}, {34, 0, 0}},
                 {[&] {
                    hull.Size = {4, 2, 1};
                  },
                  {30, 0, 1.5f},
                  {30, 0, 4}}};
  for (const auto& change : changes) {
    // A call with no delay runs inside the next frame, so the change comes during the updates and
    // not between two frames.
    Tweens::DelayedCall(world, 0, change.Change);
    world.RunFrames();
    EXPECT_TRUE(seen(change.Now)) << "change " << &change - changes;
    EXPECT_FALSE(seen(change.Before)) << "change " << &change - changes;
  }

  drive.Velocity = {6, 0, 0};
  // Two seconds at 6 carry the ship 12 units, far enough to leave the old point empty.
  world.RunSeconds(2);
  EXPECT_TRUE(seen(ship.Position() + Vec3{0, 0, 1.5f}));
  EXPECT_FALSE(seen({30, 0, 1.5f}));
}

// A collider switched off keeps what the physics made of it, for when it is switched on again: it must then
// be as a new one, as it now is.
TEST(Physics, AColliderSwitchedOffIsGoneUntilItComesBackAsItNowIs) {
  TestWorld world;
  auto& ball = Place<SphereCollider>({0, 0, 0}, 1.0f, 15);
  ball.IsTrigger = true;
  auto& hull = Place<BoxCollider>({0, 0, 0}, Vec3{4}, 6);
  hull.GetObject().Add<Rigidbody>().Velocity = {6, 0, 0};
  Place<BoxCollider>({30, 0, 0}, Vec3{2, 10, 50});
  int entries = 0;
  ball.OnTriggerEnter.Subscribe(world, [&] { ++entries; });
  // Asks for the ball's layer alone, so the hull passing by is not mistaken for it.
  const auto seen = [&](Vec3 center) { return !Physics::OverlapSphere(center, 0.5f, MaskOf(15)).empty(); };
  world.RunFrames(3);
  ASSERT_EQ(entries, 1);

  for (const bool byObject : {false, true}) {
    SCOPED_TRACE(byObject ? "its object hidden" : "it switched off");
    // Both ways of switching off must behave alike: the component by itself, or its whole object.
    const auto switchTo = [&](bool on) { byObject ? ball.GetObject().SetActive(on) : ball.SetEnabled(on); };
    switchTo(false);
    world.RunFrames(3);
    EXPECT_FALSE(seen(ball.GetObject().Position()));
    // Moved and resized while off, so that coming back with the remembered shape would show.
    ball.GetObject().SetPosition({-40, 0, 0});
    ball.Radius = 3;
    world.RunFrames(3);
    EXPECT_EQ(entries, 1) << "heard while off";

    // The ball's middle is 4 from the hull's, whose side is 2 away. The new radius of 3 reaches it
    // and the first radius of 1 would not.
    ball.GetObject().SetPosition(hull.GetObject().Position() + Vec3{0, 0, 4});
    switchTo(true);
    // Checked before a step has run; the probe ends 2 from the middle, outside the old radius.
    EXPECT_TRUE(seen(ball.GetObject().Position() + Vec3{0, 0, 2.5f})) << "at its old size";
    world.RunFrames(3);
    EXPECT_EQ(entries, 2) << "no entry as it came back";
    // Back to the count before the return, so the second round can expect the same numbers.
    entries = 1;
  }

  // The hull is still driven after its own collider's rest, and stopped by the wall.
  hull.SetEnabled(false);
  world.RunFrames(2);
  hull.SetEnabled(true);
  world.RunSeconds(6);
  // The wall's near face is at 29 and the hull's half width is 2.
  EXPECT_NEAR(hull.GetObject().Position().x, 27, 0.2f);

  ball.SetEnabled(false);
  world.RunFrames();
  // Destroyed while switched off; a new ball on the same layer and spot must then be found as
  // usual.
  Destroy(ball.GetObject());
  world.RunFrames();
  Place<SphereCollider>({0, 0, 0}, 1.0f, 15);
  world.RunFrames(2);
  EXPECT_TRUE(seen({0, 0, 0})) << "a new one where the destroyed one rested";
}

// Which Rigidbody drives a collider is remembered between steps, and found again whenever it may differ.
TEST(Physics, ABodyIsDrivenOnlyWhileItsRigidbodyRuns) {
  TestWorld world;
  Object& ship = Place<BoxCollider>({0, 0, 0}, Vec3{2}).GetObject();
  const auto glides = [&] {
    const float before = ship.Position().x;
    world.RunSeconds(0.5);
    // Half a second at 6 covers about 3 units, so more than 1 means driven, even if a frame is
    // lost on the way.
    return ship.Position().x > before + 1;
  };
  EXPECT_FALSE(glides());

  Rigidbody* drive = &ship.Add<Rigidbody>();
  drive->Velocity = {6, 0, 0};
  EXPECT_TRUE(glides());
  drive->SetEnabled(false);
  EXPECT_FALSE(glides());
  drive->SetEnabled(true);
  EXPECT_TRUE(glides());
  // Removes the component but keeps the ship, which must stop and later obey a new Rigidbody.
  Destroy(*drive);
  EXPECT_FALSE(glides());
  ship.Add<Rigidbody>().Velocity = {6, 0, 0};
  EXPECT_TRUE(glides());
}

}  // namespace
}  // namespace Engine
