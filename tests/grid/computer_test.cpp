/*
 * Lets the computer play, mostly one unit on a corridor, and checks where it goes, whom it strikes
 * and how single evaluators rate cells and targets. The brain on the fighter's object holds the
 * actions and evaluators, and a test adds to it or changes it before the turn. Tests of a whole
 * turn go through PlayItsTurn, while tests of one score start the board and ask the evaluator
 * directly.
 */
#include <gmock/gmock.h>

#include "grid/test_board.h"
#include "missions/grid/abilities/ability.h"
#include "missions/grid/ai/cell_evaluators.h"
#include "missions/grid/ai/move_to_position_ai_action.h"
#include "missions/grid/ai/unit_evaluators.h"
#include "missions/grid/players/ai_player.h"
#include "missions/grid/players/naive_ai_player.h"
#include "missions/grid/players/unit_selection.h"
#include "missions/grid/rules/end_conditions.h"

namespace Hexmarch {
namespace {

using namespace Engine;

// The computer's unit at the west end of a long corridor.
class Computer : public testing::Test, public TestWorld {
 protected:
  // The turn is over once player 1 is up. A failed assertion leaves only this helper, and the
  // calling test goes on.
  void PlayItsTurn() {
    Board.Start();
    ASSERT_TRUE(RunUntil([&] { return Board.Grid.CurrentPlayerNumber() == 1; }));
  }

  float Rate(CellEvaluator& evaluator, int column) {
    // Precalculated at each call, so changes to the board or the fighter between two calls are
    // taken in.
    evaluator.Precalculate(Fighter, Side, Board.Grid);
    return evaluator.Evaluate(Board.At(column), Fighter, Side, Board.Grid);
  }

  // Members are set in the order of declaration: the board must come before the side and unit it
  // makes, and the unit before its brain.
  TestBoard Board{15};
  AIPlayer& Side = Board.Join<AIPlayer>();
  Unit& Fighter = Board.Place(0, 0);
  Object& Brain = AddDefaultBrain(Fighter.GetObject());
};

TEST_F(Computer, HeadsForAFarEnemyAsFarAsItGets) {
  // Columns 1 and 2 use two of the fighter's three movement points, and the one left does not pay
  // for column 3.
  Board.At(3).MovementCost = 2;
  TestUnit& enemy = Board.Place(1, 9);
  enemy.MarkAsReachableEnemy();
  PlayItsTurn();
  EXPECT_EQ(Fighter.GetCell(), &Board.At(2));
  // Out of reach it does not attack, and still clears the marks.
  EXPECT_FALSE(enemy.IsMarkedAsTarget);
}

TEST_F(Computer, MayStopAtTheBestCellOnTheWay) {
  Board.Place(1, 9);
  // The enemy still sets the direction, but of the cells passed this turn the lure's own, worth
  // 0.5, rates best.
  Brain.Get<MoveToPositionAIAction>()->ShouldMoveAllTheWay = false;
  auto& lure = Brain.Add<PositionProximityCellEvaluator>();
  lure.Position = Board.At(1);
  lure.score = 0.5f;
  PlayItsTurn();
  EXPECT_EQ(Fighter.GetCell(), &Board.At(1));
}

TEST_F(Computer, StaysAndStrikesTheTargetOfTheHighestWeightedScore) {
  Fighter.AttackRange = 9;
  Unit& soft = Board.Place(1, 5);
  Unit& wounded = Board.Place(1, 6);
  // Defence cuts the blow of 4 to 3, so by damage alone the soft unit would be chosen. The low hit
  // points tip the choice, and 5 - 3 leaves 2.
  wounded.DefenceFactor = 1;
  Brain.Add<HPUnitEvaluator>();
  Board.Grid.GameStarted.Subscribe(*this, [&] { wounded.HitPoints = 5; });
  PlayItsTurn();
  EXPECT_EQ(Fighter.GetCell(), &Board.At(0));
  EXPECT_EQ(soft.HitPoints, 10);
  EXPECT_EQ(wounded.HitPoints, 2);
}

TEST_F(Computer, SkipsActionsWhoseAbilityIsMissing) {
  // The enemy next door goes unharmed, and the turn must still end or PlayItsTurn fails.
  for (const Ref<Ability>& ability : Fighter.OwnAbilities()) Destroy(*ability);
  RunFrames();
  Unit& enemy = Board.Place(1, 1);
  PlayItsTurn();
  EXPECT_EQ(enemy.HitPoints, 10);
}

TEST_F(Computer, RatesDistanceInTurns) {
  Fighter.MovementPoints = 4;
  Board.At(14).IsTaken = true;
  Board.Start();
  auto& distance = Brain.Add<DistanceCellEvaluator>();
  // With 4 points a turn, column 8 is 2 turns away, 12 is 3, and 13, the farthest within reach, is
  // 4. One turn rates 0 and the farthest -1, so column 8 gives -(2 - 1) / (4 - 1). The taken
  // column 14 rates as low as the farthest.
  const std::pair<int, float> cases[] = {{0, 0}, {4, 0}, {8, -1 / 3.0f}, {12, -2 / 3.0f}, {13, -1}, {14, -1}};
  for (const auto& [column, value] : cases) EXPECT_FLOAT_EQ(Rate(distance, column), value) << column;
  Fighter.MovementPoints = 0;
  EXPECT_EQ(Rate(distance, 1), -1);
}

TEST_F(Computer, RatesDangerCompanyAndProximity) {
  Unit& near = Board.Place(1, 4);
  Board.Place(1, 9).AttackFactor = 6;
  Board.Place(0, 2);
  Board.Start();

  auto& danger = Brain.Add<DamageRecievedCellEvaluator>();
  // The near enemy would take 4 of the fighter's 10 hit points. At column 6 the far one adds its
  // 6, and column 14 is beyond both.
  EXPECT_FLOAT_EQ(Rate(danger, 0), -0.4f);
  EXPECT_FLOAT_EQ(Rate(danger, 6), -1);
  EXPECT_FLOAT_EQ(Rate(danger, 14), 0);

  auto& company = Brain.Add<AlliesNerbyEvaluator>();
  // One of the two neighbours of column 1 holds an ally. The fighter itself, on the other, does
  // not count.
  EXPECT_FLOAT_EQ(Rate(company, 1), 0.5f);
  EXPECT_FLOAT_EQ(Rate(company, 5), 0);

  auto& proximity = Brain.Add<UnitProximityCellEvaluator>();
  proximity.TargetUnit = near;
  const std::pair<int, float> cases[] = {{4, 0}, {5, 1}, {6, 0.1f}, {9, 0}};
  for (const auto& [column, value] : cases) EXPECT_NEAR(Rate(proximity, column), value, 1e-6f) << column;
  Slay(near, Fighter);
  EXPECT_EQ(Rate(proximity, 5), 0);

  auto& place = Brain.Add<PositionProximityCellEvaluator>();
  place.Position = Board.At(10);
  place.score = 2;
  place.decayFactor = 0.5f;
  // Each step halves the score of 2, so four steps give 0.125. At five steps the rating is 0, not
  // 0.0625.
  const std::pair<int, float> places[] = {{10, 2}, {11, 1}, {8, 0.5f}, {14, 0.125f}, {5, 0}};
  for (const auto& [column, value] : places) EXPECT_FLOAT_EQ(Rate(place, column), value) << column;
}

TEST_F(Computer, RatesATargetByTheBestBlowWithinReach) {
  Unit& target = Board.Place(1, 1);
  target.DefenceFactor = 2;
  Board.Place(1, 2);  // Softer, and a step too far.
  Board.Start();
  auto& damage = *Brain.Get<DamageUnitEvaluator>();
  damage.Precalculate(Fighter, Side, Board.Grid);
  // The blow is 4 - 2 and the best within reach, so it rates 2 / 2. Counting the softer unit would
  // give 2 / 4.
  EXPECT_EQ(damage.Evaluate(target, Fighter, Side, Board.Grid), 1);
}

TEST_F(Computer, InDebugModeWaitsForKeysAndGivesItsReasons) {
  Side.DebugMode = true;
  Board.Place(1, 9);
  Board.Start();
  RunFrames(5);
  PressKey(*this, "n");
  RunFrames(5);
  EXPECT_TRUE(Logged.Take("Current action: Hexmarch::MoveToPositionAIAction, press A to execute"));
  EXPECT_EQ(Board.At(8).Paint, (Color{0, 0, 1, 1}));
  EXPECT_EQ(Board.At(3).Paint, (Color{1, 0, 1, 1}));
  // A click explains the cell's score and must not set off the move, which waits for the second
  // key.
  Board.At(8).OnMouseDown();
  EXPECT_TRUE(Logged.Take("+1.00 * +1.00 = +1.00 : Hexmarch::DamageCellEvaluator"));
  EXPECT_EQ(Fighter.GetCell(), &Board.At(0));
  PressKey(*this, "a");
  RunFrames(5);
  EXPECT_EQ(Fighter.GetCell(), &Board.At(3));
}

TEST_F(Computer, LetsTheUnitWithMostRoomGoFirst) {
  Unit& middle = Board.Place(0, 1);
  Unit& loner = Board.Place(0, 7);
  Board.Start();
  const auto next =
      Spawn<MovementFreedomUnitSelection>().SelectNext([&] { return Board.Grid.Units(); }, Board.Grid);
  EXPECT_EQ(next(), &loner);
  EXPECT_EQ(next(), &middle);
  // The fighter, shut in at the end of the corridor, would come last. It is slain before that, so
  // nothing is left to return.
  Slay(Fighter, loner);
  EXPECT_FALSE(next());
}

TEST(ComputerPlayers, WithNothingToDoPassTheTurnOnceAFrame) {
  TestWorld world;
  TestBoard board{2};
  for (int side = 0; side < 2; ++side) board.Place(board.Join<AIPlayer>().PlayerNumber, side);
  int turns = 0;
  board.Grid.TurnEnded.Subscribe(world, [&] { ++turns; });
  board.Start();
  world.RunFrames(10);
  // Passing must take a frame: two idle sides that passed at once would hand the turn back and
  // forth without end.
  EXPECT_THAT(turns, testing::AllOf(testing::Ge(9), testing::Le(11)));
}

TEST(ComputerPlayers, NaiveOnesFightToTheEndAndThenStop) {
  TestWorld world;
  TestBoard board{9, 4};
  for (int side = 0; side < 2; ++side) {
    board.Join<NaiveAiPlayer>();
    for (int row = 0; row < 3; ++row) board.Place(side, side * 8, row).MovementAnimationSpeed = 20;
  }
  board.Add<DominationCondition>();
  board.Start();
  ASSERT_TRUE(world.RunUntil([&] { return board.Grid.GameFinished(); }, 120));
  // Subscribed only after the end, so a single move in the next three seconds fails the test.
  for (const Ref<Unit>& unit : board.Grid.Units()) {
    unit->UnitMoved.Subscribe(world, [] { ADD_FAILURE() << "moved after the end"; });
  }
  world.RunSeconds(3);
  EXPECT_EQ(board.Results.size(), 1u);
}

}  // namespace
}  // namespace Hexmarch
