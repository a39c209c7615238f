/*
 * Steers the player's ship with simulated touches and direct calls and checks how it turns,
 * dodges, aims, fires, takes damage and profits from crew and upgrades. A single tap takes effect
 * only after a short wait, since a second one would make it a dodge, so the tests let time run
 * before they look. Begin starts a fresh battle, which the cases in a loop use to stay independent
 * and which the crew test needs for new members to count. Balls are taken up again after use, so a
 * test must not take a ball's identity for a new shot.
 */
#include "engine/camera/virtual_camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tweens.h"
#include "missions/sea/arena/ball.h"
#include "missions/sea/ships/ship_cannons.h"
#include "sea_fight.h"

namespace Brinehold {
namespace {

using namespace Engine;
using PlayerShipTest = SeaFight;

TEST_F(PlayerShipTest, AShortPressTurnsAndALongOneFires) {
  const struct {
    Vec2 Point;
    double Seconds;
    float Turn;
    size_t Balls;
  } cases[] = {
      {LeftHalf, 0.1, -30, 0}, {RightHalf, 0, 30, 0}, {RightHalf, 0.16, 0, 1}, {LeftHalf, 0.6, 0, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Seconds);
    Begin();
    Tap(c.Point, c.Seconds);
    EXPECT_EQ(Heading(), 0) << "a tap waits for a second one";
    RunSeconds(0.4);
    EXPECT_NEAR(Heading(), c.Turn, 0.01);
    EXPECT_EQ(FindAll<Ball>().size(), c.Balls);
  }
}

TEST_F(PlayerShipTest, ADoubleTapDodgesTowardsTheSecondTapAndThenHasToRest) {
  Begin();
  Tap(RightHalf);
  Tap(LeftHalf);
  RunSeconds(0.5);
  // The second tap decides the side: right and then left dodges about 50 to the left, without
  // turning.
  EXPECT_NEAR(Position().x, -50, 10);
  EXPECT_EQ(Heading(), 0);

  Tap(RightHalf, 0.05);
  RunSeconds(0.06);
  Tap(LeftHalf);
  RunSeconds(1);
  // Still resting, the ship takes the taps as two turns, right and left, which cancel out and
  // leave x near -50.
  EXPECT_NEAR(Position().x, -50, 12) << "too soon: two turns instead";

  Tap(RightHalf);
  Tap(RightHalf);
  RunSeconds(0.3);
  // Rested again, it dodges 50 to the right, from -50 back to about 0.
  EXPECT_NEAR(Position().x, 0, 15);
}

TEST_F(PlayerShipTest, BallsPassThroughOnlyWhileItDodges) {
  Begin();
  // The shooter given is the battle and not the ship, because a ship's own balls do it no harm.
  // The ball is destroyed after three frames, so that it cannot strike later and spoil the second
  // drop.
  const auto dropBall = [&] {
    Ball& ball = Ball::Load(Ship().Muzzle());
    ball.InitBall(Battle->GetObject(), 10);
    RunFrames(3);
    Destroy(ball.GetObject());
  };
  Tap(LeftHalf);
  Tap(LeftHalf);
  dropBall();
  EXPECT_EQ(HealthLost(), 0);
  // By now the dodge is over, so the same ball in the same place hurts.
  RunSeconds(0.25);
  dropBall();
  EXPECT_EQ(HealthLost(), 10);
}

TEST_F(PlayerShipTest, ABallPutAwayIsFiredAgainAsIfNew) {
  Begin();
  const Vec3 overWater{0, 10, 400};
  const auto fire = [&](Vec3 muzzle, Object& shooter) -> Ball& {
    Ball& ball = Ball::Load(muzzle);
    ball.InitBall(shooter, 10);
    // The ball sinks 20 below its start: from overWater, at height 10, it goes down to -10 and so
    // passes through the surface.
    Tweens::Move(ball.GetObject(), muzzle - Vec3{0, 20, 0}, Ball::FlightSeconds).SetEase(Ease::Linear);
    return ball;
  };
  const auto putAway = [&](const Ball& ball) {
    ASSERT_TRUE(RunUntil([&] { return !ball.GetObject().IsActive(); }, 7)) << "never put away";
  };

  Ball& first = fire(Ship().Muzzle(), Battle->GetObject());
  const Ref<ParticleSystem> trail = first.GetObject().GetInChildren<ParticleSystem>();
  const Ref<Object> model = first.GetObject().Find("cannon_ball");
  ASSERT_TRUE(model);
  // The first ball still flies, so a second shot must get another one.
  EXPECT_NE(&fire(overWater, Battle->GetObject()), &first) << "taken while in flight";
  RunSeconds(Ball::FlightSeconds + 0.1);
  EXPECT_EQ(HealthLost(), 10);
  EXPECT_FALSE(model->IsActive());
  putAway(first);
  // Smoke left in the trail would show up at the place of the next shot.
  EXPECT_EQ(trail->ParticleCount(), 0);

  // Once struck, a ball ignores all else; taken up again, it falls into the water like a new one.
  Ball& second = fire(overWater, Battle->GetObject());
  // The ball has been put away and is now used again; position, model and trail must all be as at
  // a first shot.
  ASSERT_EQ(&second, &first);
  EXPECT_EQ(second.GetObject().Position(), overWater);
  EXPECT_TRUE(model->IsActive());
  RunFrames(2);
  EXPECT_GT(trail->ParticleCount(), 0);
  EXPECT_TRUE(RunUntil([&] { return !model->IsActive(); }, Ball::FlightSeconds + 0.1)) << "missed the water";
  putAway(second);

  ASSERT_EQ(&fire(Ship().Muzzle(), Battle->GetObject()), &first);
  RunSeconds(Ball::FlightSeconds + 0.1);
  // Ten from the first strike and ten from this one: having struck before must not stop the ball
  // from hurting again.
  EXPECT_EQ(HealthLost(), 20);
}

TEST_F(PlayerShipTest, AimsAwayFromThePullSlowlyAndWithAWiderView) {
  Begin();
  const VirtualCamera& camera = *FindFirst<VirtualCamera>();
  const float restingView = camera.FieldOfView;
  // A reference to the renderer's own points, so the checks below see the arc as it is at that
  // moment, drawn or emptied.
  const std::vector<Vec3>& arc = FindFirst<LineRenderer>()->Points;
  const Vec2 pulled = RightHalf - Vec2{200, 0};
  Touch(Kind::PointerDown, RightHalf);
  Touch(Kind::PointerMove, pulled);
  RunSeconds(1);
  ASSERT_EQ(arc.size(), 5u);
  // Pulling 200 to the left aims to the right, at 200 times the multiplier from the ship.
  EXPECT_THAT(arc.back() - Position(), IsNear(200 * ShipCannons::ForceMultiplier, 0, 0, 0.5f));
  EXPECT_NEAR(camera.FieldOfView, 75, 0.1);
  EXPECT_THAT(Ship().Velocity(), IsNear(0, 0, MiniGamePlayerShip::ReducedMoveSpeed));

  // A cancelled touch is no release: nothing is fired, and arc, view and speed go back to what
  // they were.
  Touch(Kind::PointerCancel, pulled);
  RunSeconds(0.3);
  EXPECT_TRUE(arc.empty());
  EXPECT_TRUE(FindAll<Ball>().empty());
  EXPECT_FLOAT_EQ(camera.FieldOfView, restingView);
  EXPECT_THAT(Ship().Velocity(), IsNear(0, 0, MiniGamePlayerShip::BaseSpeed));
}

TEST_F(PlayerShipTest, EveryThirdCannonLevelAddsABallToTheFan) {
  ShipStat& cannons = Ships().GetShipStat(Ships().GetCurrentSelectedShipId(), ShipStatType::Cannons);
  // Each round upgrades after its check, so six upgrades are done when the loop ends. That is one
  // ball and two more, three in all, which the shot below must show.
  for (const int balls : {1, 1, 1, 2, 2, 2}) {
    EXPECT_EQ(ShipCannons::CalculateCannonAmount(), balls);
    cannons.Upgrade();
  }
  Begin();
  Tap(LeftHalf, 0.2);
  RunSeconds(Ball::FlightSeconds + 0.1);
  const auto balls = FindAll<Ball>();
  ASSERT_EQ(balls.size(), 3u);
  const Vec3 middle = balls[1]->GetObject().Position();
  EXPECT_THAT(balls[0]->GetObject().Position() - middle, IsNear(-13.33f, 0, 0, 0.01f));
  EXPECT_THAT(balls[2]->GetObject().Position() - middle, IsNear(13.33f, 0, 0, 0.01f));
  EXPECT_EQ(HealthLost(), 0) << "its own balls leave it alone";
}

TEST_F(PlayerShipTest, TheCaptainsStrikesSaveBallsAgainstAPirate) {
  CombatSkill& strikes =
      Crews().GetCrew().GetCaptainSkills().CombatSkills.at(CombatSkillType::DevastatingStrikes);
  for (const int balls : {5, 4, 4, 3}) {
    const int damage = ShipCannons::CalculateDamage();
    // The division is done in floats, so a remainder counts as one more ball: 100 health at 30
    // damage would take 4, not 3.
    EXPECT_EQ(static_cast<int>(std::ceil(MiniGameEnemyShip::BaseHealth / static_cast<float>(damage))), balls)
        << damage;
    strikes.UpgradeSkill();
  }
}

TEST_F(PlayerShipTest, TheCrewMakesItFasterTougherAndFartherSighted) {
  Begin();
  const float plainView = FindFirst<VirtualCamera>()->FieldOfView;
  Crew& crew = Crews().GetCrew();
  // Pays in the exact price before buying and returns the stat divided by ten: a stat of 4 gives
  // 0.4, which makes the ship 1.2 times as fast for a helmsman.
  const auto hire = [&](CrewMemberType role) {
    const CrewMemberPreset& preset = *crew.GetCrewMembersByTypeFromAll(role).front();
    Players().AddCurrency(CurrencyType::Gold, preset.price);
    crew.BuyCrew(preset);
    return static_cast<float>(preset.primaryStatValue) / 10;
  };
  const float helmsman = hire(CrewMemberType::Helmsman);
  const float medic = hire(CrewMemberType::Medic);
  const float observer = hire(CrewMemberType::Observer);
  // The ship reads the crew's bonuses as the battle starts, so it has to begin anew after the
  // hiring; plainView was taken before it.
  Begin();
  RunFrames(3);
  EXPECT_NEAR(Ship().Velocity().z, MiniGamePlayerShip::BaseSpeed * (1 + 0.5f * helmsman), 0.01);
  EXPECT_FLOAT_EQ(Ship().Health(), MiniGamePlayerShip::BaseHealth * (1 + 0.5f * medic));
  EXPECT_FLOAT_EQ(FindFirst<VirtualCamera>()->FieldOfView, plainView * (1 + 0.2f * observer));
}

TEST_F(PlayerShipTest, AKnockBackIsWeakerFromAsternAndStrongerFromAhead) {
  const struct {
    Vec3 From;
    float Push;
  } cases[] = {{{0, 0, -10}, 40}, {{0, 0, 10}, 120}, {{10, 0, 0}, 100}};
  const Vec3 cruise{0, 0, MiniGamePlayerShip::BaseSpeed};
  for (const auto& c : cases) {
    Begin();
    Ship().BounceBack(Position() + c.From, 100);
    // A single fixed step, so the push is measured before it has begun to fade; after 1.1 seconds
    // it must be gone altogether.
    World::Current().Step(Time::FixedDelta);
    EXPECT_NEAR(glm::distance(Ship().Velocity(), cruise), c.Push, 0.1);
    RunSeconds(1.1);
    EXPECT_NEAR(glm::distance(Ship().Velocity(), cruise), 0, 0.001);
  }
}

TEST_F(PlayerShipTest, OnceSunkItNeitherHealsNorObeys) {
  Begin();
  Ship().GetDamage(1000);
  // Healing after the fatal blow must leave the health at 0. The short tap would otherwise turn
  // the ship and the long press fire.
  Ship().GetHeal(50);
  Tap(LeftHalf);
  RunSeconds(0.5);
  Tap(LeftHalf, 0.3);
  EXPECT_EQ(Ship().Health(), 0);
  EXPECT_EQ(Heading(), 0);
  EXPECT_TRUE(FindAll<Ball>().empty());
}

}  // namespace
}  // namespace Brinehold
