/*
 * Checks the rules of the board game on small boards without a network: damage and buffs, the
 * placing of units, turn order and the conditions that end a game. A test places units by player
 * and cell, adds the rule under test, calls Start, and then moves the game on with EndTurn or
 * Slay. Results collects the outcome of every finished game.
 */
#include <gmock/gmock.h>

#include "grid/test_board.h"
#include "missions/grid/rules/end_conditions.h"

namespace Hexmarch {
namespace {

using Engine::TestWorld;
using testing::ElementsAre;

TEST(Unit, DefenceTakesOffAllButOnePoint) {
  TestWorld world;
  TestBoard board{2};
  Unit& attacker = board.Place(0, 0);
  Unit& defender = board.Place(1, 1);
  // The loss is attack minus defence, but at least 1: 5 against 9 still costs 1, and so does 0
  // against 0. Negative defence counts as none, so 5 against -3 costs 5 and not 8.
  const struct {
    int attack, defence, lost;
  } cases[] = {{5, 2, 3}, {5, 5, 1}, {5, 9, 1}, {0, 0, 1}, {5, -3, 5}};
  for (const auto& c : cases) {
    attacker.AttackFactor = c.attack;
    defender.DefenceFactor = c.defence;
    EXPECT_EQ(attacker.DryAttack(defender), c.lost) << c.attack << " against " << c.defence;
  }
}

TEST(Unit, ABuffIsUndoneAtTheTurnStartAfterItsDuration) {
  struct Rage : Buff {
    using Buff::Buff;
    void Apply(Unit& unit) const override { unit.AttackFactor += 10; }
    void Undo(Unit& unit) const override { unit.AttackFactor -= 10; }
  };
  TestWorld world;
  TestBoard board{2};
  Unit& unit = board.Place(0, 0);
  board.Start();
  unit.AddBuff(std::make_shared<Rage>(2));
  // Attack is 4 without the buff. With a duration of 2 it is still 14 after the first call and
  // back to 4 after the second. The third call shows that Undo does not run again, which would
  // give -6.
  for (const int expected : {14, 4, 4}) {
    board.Grid.EndTurn();  // The other player has no units, and is skipped.
    EXPECT_EQ(unit.AttackFactor, expected);
  }
}

TEST(RandomUnitGenerator, FillsDistinctFreeCellsAsFarAsTheyGo) {
  TestWorld world;
  TestBoard board{6};
  Engine::Destroy(board.Generator);
  // The old generator is gone only after frames have run, and it must not place units beside the
  // new one.
  world.RunFrames();
  board.At(2).IsTaken = true;
  auto& generator = board.Add<RandomUnitGenerator>();
  generator.NumberOfPlayers = 2;
  generator.UnitsPerPlayer = 3;
  generator.UnitPrefab = [](Engine::Object& object) { AddDefaultAbilities(object.Add<Unit>().GetObject()); };
  board.Start();

  // Two players with three units each ask for six cells, but one of the six is taken, so only five
  // units appear.
  ASSERT_EQ(board.Grid.Units().size(), 5u);
  for (const Cell* cell : board.Cells) {
    EXPECT_TRUE(cell->IsTaken);
    EXPECT_EQ(cell->CurrentUnits.size(), cell == &board.At(2) ? 0u : 1u);
  }
  // The generator and the board have both initialised it.
  EXPECT_EQ(board.Grid.Units().front()->Abilities().size(), 3u);
}

TEST(CustomUnitGenerator, SnapsUnitsToTheNearestFreeCellsAndSkipsStrayObjects) {
  TestWorld world;
  TestBoard board{4};
  Unit& first = board.Place(0, 0);
  Unit& second = board.Place(1, 0);
  // Both units want cell 2, which is 0.2 away. The first gets it, and the second goes to cell 3 at
  // a distance of 0.8, since cell 1 is 1.2 away.
  for (Unit* unit : {&first, &second}) unit->GetObject().SetPosition({2.2f, 0, 0});
  board.Generator.UnitsParent->CreateChild("Stray");
  board.Generator.SnapToGrid();
  board.Start();
  EXPECT_TRUE(world.Logged.Take("Invalid object in Units Parent"));
  EXPECT_EQ(first.GetCell(), &board.At(2));
  EXPECT_EQ(second.GetCell(), &board.At(3));
  EXPECT_TRUE(board.At(3).IsTaken);
}

TEST(SpeedTurnResolver, GoesRoundTheFastestFirstAndDropsTheFallen) {
  TestWorld world;
  TestBoard board{3};
  board.Add<SpeedTurnResolver>();
  // Units 1 and 2 are equally fast, and the one placed earlier goes first.
  const int speeds[] = {5, 7, 7};
  for (int i = 0; i < 3; ++i) board.Place(i % 2, i).GetObject().Add<Speed>(speeds[i]);
  board.Start();

  std::vector<int> order;
  for (int turn = 0; turn < 7; ++turn) {
    const Ref<Unit> unit = board.Grid.GetCurrentPlayerUnits().at(0);
    order.push_back(unit->UnitID);
    EXPECT_EQ(board.Grid.CurrentPlayerNumber(), unit->PlayerNumber);
    // Unit 2 falls during unit 1's second turn. From then on units 0 and 1 alternate, and no turn
    // is left empty for the fallen one.
    if (turn == 3) Slay(*board.Grid.Units().back(), *unit);
    world.RunFrames();
    board.Grid.EndTurn();
  }
  EXPECT_THAT(order, ElementsAre(1, 2, 0, 1, 0, 1, 0));
}

TEST(CellGrid, StopsWhenNoUnitIsLeftToTakeATurn) {
  TestWorld world;
  TestBoard board{1};
  Unit& unit = board.Place(0, 0);
  board.Add<DominationCondition>();  // Nobody is left to be the winner.
  board.Start();
  Slay(unit, unit);
  world.RunFrames();
  board.Grid.EndTurn();
  EXPECT_TRUE(board.Grid.StateAs<CellGridStateBlockInput>());
  EXPECT_THAT(board.Results, testing::IsEmpty());
}

TEST(CellGrid, EndsOnceWithTheResultOfTheEarlierCondition) {
  TestWorld world;
  TestBoard board{2};
  Unit& winner = board.Place(1, 0);
  Unit& loser = board.Place(0, 1);
  board.Add<DominationCondition>();
  board.Start();
  auto& later = board.Add<TurnLimitCondition>();
  later.isPositive = true;

  Slay(loser, winner);
  board.Grid.EndTurn();
  // The game is already over. Neither entering another state nor checking again may bring it back
  // or add a second result.
  board.Grid.Enter<CellGridStateWaitingForInput>();
  EXPECT_TRUE(board.Grid.CheckGameFinished());

  ASSERT_EQ(board.Results.size(), 1u);
  EXPECT_THAT(board.Results[0].WinningPlayers, ElementsAre(1));
  EXPECT_THAT(board.Results[0].LoosingPlayers, ElementsAre(0));
  EXPECT_TRUE(board.Grid.StateAs<CellGridStateGameOver>());
  // The fallen unit has to free its cell as well.
  EXPECT_FALSE(board.At(1).IsTaken);
}

TEST(ObjectiveDestroyCondition, RemembersTheLoserAfterTheUnitIsGone) {
  TestWorld world;
  TestBoard board{3};
  Unit& king = board.Place(1, 0);
  Unit& rebel = board.Place(0, 1);
  // Player 1 keeps this unit, so the game ends through the loss of the objective and not for want
  // of units.
  board.Place(1, 2);
  auto& condition = board.Add<ObjectiveDestroyCondition>();
  condition.Objective = king;
  board.Start();
  EXPECT_FALSE(board.Grid.CheckGameFinished());
  Slay(king, rebel);
  world.RunFrames();
  EXPECT_EQ(board.Results.size(), 1u);
  // The king no longer exists by now, so the condition must have noted its owner beforehand.
  EXPECT_THAT(condition.CheckCondition(board.Grid).WinningPlayers, ElementsAre(0));
}

TEST(PositionCondition, NamesItsOwnPlayerUnlessAnyWillDo) {
  TestWorld world;
  TestBoard board{2};
  board.Place(1, 0);
  board.Start();
  auto& condition = board.Add<PositionCondition>();
  condition.DestinationCell = board.At(0);
  // Player 1 already stands on the cell, but the condition is set for player 0.
  EXPECT_FALSE(condition.CheckCondition(board.Grid).IsFinished);

  board.Grid.AddUnit(board.Place(0, 1), &board.At(0));
  EXPECT_THAT(condition.CheckCondition(board.Grid).WinningPlayers, ElementsAre(0));
  // Both players now have a unit on the cell. When any player will do, the one who was there first
  // is named.
  condition.AnyPlayer = true;
  EXPECT_THAT(condition.CheckCondition(board.Grid).WinningPlayers, ElementsAre(1));
}

TEST(TurnLimitCondition, StrikesInItsPlayersTurnAfterTheLastRound) {
  TestWorld world;
  TestBoard board{2};
  board.Place(0, 0);
  board.Place(1, 1);
  board.Add<TurnLimitCondition>().TurnLimit = 3;
  world.RunFrames();
  board.Start();
  // Six calls are three full rounds for two players, and the game still goes on. The seventh ends
  // player 0's turn in the fourth round, and player 0 loses.
  for (int turn = 0; turn < 6; ++turn) board.Grid.EndTurn();
  EXPECT_FALSE(board.Grid.GameFinished());
  board.Grid.EndTurn();
  ASSERT_EQ(board.Results.size(), 1u);
  EXPECT_THAT(board.Results[0].LoosingPlayers, ElementsAre(0));
}

}  // namespace
}  // namespace Hexmarch
