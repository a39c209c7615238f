/*
 * Checks the rules of two skill games: a dial that is hit at an angle, and a meter whose fill
 * falls into a zone. Init draws the dial's target and returns the angle where it starts, and the
 * tests derive their hits and misses from that angle because it differs from draw to draw.
 * Outcomes turns a game's events into a string, so one comparison covers both which events came
 * and in what order.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "exploration/mini_games/hit_target/hit_target_mini_game.h"
#include "exploration/mini_games/power_charge/power_charge_mini_game.h"
#include "support/test_world.h"

namespace Brinehold {
namespace {

using Engine::TestWorld;

HitTargetMiniGameSettings Dial(int attempts, int requiredHits, float targetSize = 0.25f) {
  HitTargetMiniGameSettings settings;
  settings.targetAreaSizeRange = {targetSize, targetSize};
  settings.pointerSpeed = 180;
  settings.numberOfAttempts = attempts;
  // Equal bounds leave only one possible number of hits, as the equal range above does for the
  // target's size.
  settings.minRequiredTargetHits = settings.maxRequiredTargetHits = requiredHits;
  return settings;
}

// The events of a dial, in the order they came.
struct Outcomes {
  // The handlers hold this, so the object must stay where it was built, and it must exist before
  // the first hit or that event is missing.
  explicit Outcomes(HitTargetMiniGame& game) {
    game.OnAttemptSuccess.Subscribe(owner, [this] { seen += "h"; });
    game.OnAttemptFailed.Subscribe(owner, [this] { seen += "m"; });
    game.OnSucceed.Subscribe(owner, [this] { seen += "W"; });
    game.OnEnded.Subscribe(owner, [this] { seen += "L"; });
  }
  Engine::Tracked owner;
  std::string seen;
};

class SkillGames : public testing::Test, public TestWorld {};

TEST_F(SkillGames, AMissStartsTheRunOfHitsAgainAndCostsAnAttempt) {
  const HitTargetMiniGameSettings settings = Dial(3, 2);
  HitTargetMiniGame game{settings};
  Outcomes outcomes{game};
  const float start = game.Init();
  const float miss = HitTargetMiniGame::NormalizeAngle(start + 180);
  // The target spans 90 degrees and includes its far edge, so the last angle is a hit. The miss
  // clears the first hit, and the winning hit raises OnSucceed in place of OnAttemptSuccess.
  for (const float angle : {start, miss, start, start + 0.25f * 360}) game.OnHit(angle);
  EXPECT_EQ(outcomes.seen, "hmhW");
  EXPECT_EQ(game.NumberOfAttempts(), 2);
  EXPECT_FALSE(game.CheckIfGameFailed());

  HitTargetMiniGame lost{settings};
  Outcomes lostOutcomes{lost};
  const float lostStart = lost.Init();
  // This is one degree before the target; a target that starts at 0 gives -1, which becomes 359.
  // The last miss is still reported before the loss.
  for (int i = 0; i < 3; ++i) lost.OnHit(HitTargetMiniGame::NormalizeAngle(lostStart - 1));
  EXPECT_TRUE(lost.CheckIfGameFailed());
  EXPECT_EQ(lostOutcomes.seen, "mmmL");
}

TEST_F(SkillGames, OneRequiredHitWinsAtOnce) {
  const HitTargetMiniGameSettings settings = Dial(3, 1);
  HitTargetMiniGame game{settings};
  Outcomes outcomes{game};
  game.OnHit(game.Init());
  EXPECT_EQ(outcomes.seen, "W");
}

TEST_F(SkillGames, TheTargetIsAtMostHalfTheDialAndDrawnAnewForEachAttempt) {
  const HitTargetMiniGameSettings settings = Dial(3, 1, 0.8f);
  HitTargetMiniGame game{settings};
  EXPECT_FLOAT_EQ(game.TargetAreaSize(), 0.5f);
  std::set<float> starts;
  for (int attempt = 0; attempt < 20; ++attempt) {
    const float start = game.Init();
    EXPECT_GE(start, 0);
    // A start below 180 keeps a target of half the dial from running past 360.
    EXPECT_LT(start, 180);
    EXPECT_TRUE(game.IsOnTarget(start) && game.IsOnTarget(start + 180)) << start;
    EXPECT_FALSE(game.IsOnTarget(start + 180.1f)) << start;
    starts.insert(start);
  }
  EXPECT_GT(starts.size(), 1u);
}

TEST_F(SkillGames, ThePointersAngleIsKeptToATenthOfADegreeWithinOneTurn) {
  const struct {
    // 359.96 rounds up to 360, which must still come out as 0.
    float degrees, normalized;
  } cases[] = {{359.96f, 0}, {360, 0}, {0, 0}, {12.34f, 12.3f}, {725, 5}, {-90, 270}};
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(HitTargetMiniGame::NormalizeAngle(c.degrees), c.normalized) << c.degrees;
}

TEST_F(SkillGames, AFillOnTheEdgeOfTwoZonesBelongsToTheOuterOne) {
  PowerChargeMiniGameSettings settings;
  settings.targetAreaSizeRange = {0.2f, 0.2f};
  settings.targetAreaPosition = 0.45f;
  settings.maxDuration = 10;
  const PowerChargeMiniGame game{settings};
  // Green runs from 0.35 to 0.55, orange reaches out to 0.25 and 0.65, and red to 0.2 and 0.7. The
  // outermost edges still count as red.
  const float greenLow = 0.45f - 0.2f / 2, greenHigh = 0.45f + 0.2f / 2;
  const float orangeLow = greenLow - 0.1f, orangeHigh = greenHigh + 0.1f;
  const float redLow = orangeLow - 0.05f, redHigh = orangeHigh + 0.05f;
  const struct {
    float fill;
    PowerZone zone;
  } cases[] = {{0, PowerZone::Empty},          {0.1f, PowerZone::Other},
               {redLow, PowerZone::Red},       {orangeLow, PowerZone::Red},
               {greenLow, PowerZone::Orange},  {0.45f, PowerZone::Green},
               {greenHigh, PowerZone::Orange}, {orangeHigh, PowerZone::Red},
               {redHigh, PowerZone::Red},      {redHigh + 0.01f, PowerZone::Other},
               {1, PowerZone::Other}};
  for (const auto& c : cases) EXPECT_EQ(game.ZoneOf(c.fill), c.zone) << c.fill;
}

}  // namespace
}  // namespace Brinehold
