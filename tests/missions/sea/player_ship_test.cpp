#include "engine/camera/virtual_camera.h"
#include "engine/render/line_renderer.h"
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
  EXPECT_NEAR(Position().x, -50, 10);
  EXPECT_EQ(Heading(), 0);

  Tap(RightHalf, 0.05);
  RunSeconds(0.06);
  Tap(LeftHalf);
  RunSeconds(1);
  EXPECT_NEAR(Position().x, -50, 12) << "too soon: two turns instead";

  Tap(RightHalf);
  Tap(RightHalf);
  RunSeconds(0.3);
  EXPECT_NEAR(Position().x, 0, 15);
}

TEST_F(PlayerShipTest, BallsPassThroughOnlyWhileItDodges) {
  Begin();
  const auto dropBall = [&] {
    auto& ball = Spawn<Ball>();
    ball.GetObject().SetPosition(Ship().Muzzle());
    ball.InitBall(Battle->GetObject(), 10);
    RunFrames(3);
    Destroy(ball.GetObject());
  };
  Tap(LeftHalf);
  Tap(LeftHalf);
  dropBall();
  EXPECT_EQ(HealthLost(), 0);
  RunSeconds(0.25);
  dropBall();
  EXPECT_EQ(HealthLost(), 10);
}

TEST_F(PlayerShipTest, AimsAwayFromThePullSlowlyAndWithAWiderView) {
  Begin();
  const VirtualCamera& camera = *FindFirst<VirtualCamera>();
  const float restingView = camera.FieldOfView;
  const std::vector<Vec3>& arc = FindFirst<LineRenderer>()->Points;
  const Vec2 pulled = RightHalf - Vec2{200, 0};
  Touch(Kind::PointerDown, RightHalf);
  Touch(Kind::PointerMove, pulled);
  RunSeconds(1);
  ASSERT_EQ(arc.size(), 5u);
  EXPECT_THAT(arc.back() - Position(), IsNear(200 * ShipCannons::ForceMultiplier, 0, 0, 0.5f));
  EXPECT_NEAR(camera.FieldOfView, 75, 0.1);
  EXPECT_THAT(Ship().Velocity(), IsNear(0, 0, MiniGamePlayerShip::ReducedMoveSpeed));

  Touch(Kind::PointerCancel, pulled);
  RunSeconds(0.3);
  EXPECT_TRUE(arc.empty());
  EXPECT_TRUE(FindAll<Ball>().empty());
  EXPECT_FLOAT_EQ(camera.FieldOfView, restingView);
  EXPECT_THAT(Ship().Velocity(), IsNear(0, 0, MiniGamePlayerShip::BaseSpeed));
}

TEST_F(PlayerShipTest, EveryThirdCannonLevelAddsABallToTheFan) {
  ShipStat& cannons = Ships().GetShipStat(Ships().GetCurrentSelectedShipId(), ShipStatType::Cannons);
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
    EXPECT_EQ(static_cast<int>(std::ceil(MiniGameEnemyShip::BaseHealth / static_cast<float>(damage))), balls)
        << damage;
    strikes.UpgradeSkill();
  }
}

TEST_F(PlayerShipTest, TheCrewMakesItFasterTougherAndFartherSighted) {
  Begin();
  const float plainView = FindFirst<VirtualCamera>()->FieldOfView;
  Crew& crew = Crews().GetCrew();
  const auto hire = [&](CrewMemberType role) {
    const CrewMemberPreset& preset = *crew.GetCrewMembersByTypeFromAll(role).front();
    Players().AddCurrency(CurrencyType::Gold, preset.price);
    crew.BuyCrew(preset);
    return static_cast<float>(preset.primaryStatValue) / 10;
  };
  const float helmsman = hire(CrewMemberType::Helmsman);
  const float medic = hire(CrewMemberType::Medic);
  const float observer = hire(CrewMemberType::Observer);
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
    World::Current().Step(Time::FixedDelta);
    EXPECT_NEAR(glm::distance(Ship().Velocity(), cruise), c.Push, 0.1);
    RunSeconds(1.1);
    EXPECT_NEAR(glm::distance(Ship().Velocity(), cruise), 0, 0.001);
  }
}

TEST_F(PlayerShipTest, OnceSunkItNeitherHealsNorObeys) {
  Begin();
  Ship().GetDamage(1000);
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
