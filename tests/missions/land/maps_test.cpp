/*
 * Plays land battles with the computer on both sides and checks, map by map, that the ground is
 * connected, that the hired seekers all get a place and that a fight ends and can be won. A
 * LandMap case makes its own TestLandBattle, hires first and then begins on the map its parameter
 * picks. The long fights go through FightItOut, which checks where the units stand at each
 * reported move. The last two tests guard the map data itself: the number of maps and the errors
 * for broken rows.
 */
#include <gmock/gmock.h>

#include "missions/grid/pathfinding/pathfinding.h"
#include "missions/land/board/base_hexagon.h"
#include "missions/land/units/advance_cell_evaluator.h"
#include "state/data/loading/data_node.h"
#include "support/test_catalogue.h"
#include "support/test_land_battle.h"

namespace Brinehold {
namespace {

using Objective = MissionObjective;

// Test parameters are made before the test bodies run, so the number is fixed here;
// HasNoMapThatTheTestsAboveLeaveOut fails as soon as the data holds more or fewer maps.
constexpr int MapCount = 4;
constexpr int MostTurns = 60;
constexpr float FastForward = 12;

void ExpectEachUnitAloneOnItsCell(const Hexmarch::CellGrid& grid) {
  for (const auto& unit : grid.Units()) {
    const auto& cell = static_cast<const BaseHexagon&>(*unit->GetCell());
    // The list must hold exactly this unit: a cell that still lists one that has left, or misses
    // the one standing there, fails.
    ASSERT_THAT(cell.CurrentUnits, testing::ElementsAre(unit));
    ASSERT_TRUE(cell.IsTaken);
    ASSERT_NE(cell.HexagonCellType(), CellType::NoWalkable);
  }
}

void FightItOut(TestLandBattle& battle) {
  int turns = 0;
  const Engine::Tracked watcher;
  battle.Grid->TurnEnded.Subscribe(watcher, [&] { ++turns; });
  // Only units already on the grid are watched, so the battle must have begun before this call.
  for (const auto& unit : battle.Grid->Units()) {
    unit->UnitMoved.Subscribe(watcher, [&] { ExpectEachUnitAloneOnItsCell(*battle.Grid); });
  }
  battle.HandOverToComputer();
  Engine::Time::SetScale(FastForward);
  // A stalemate stops at the 61st ended turn; the check below, not the result of this wait, then
  // reports it.
  battle.RunUntil([&] { return battle.Grid->GameFinished() || turns > MostTurns; }, 100);
  EXPECT_TRUE(battle.Grid->GameFinished()) << "after " << turns << " turns";
}

// The parameter is a map's position in the data.
class LandMap : public testing::TestWithParam<int> {};

TEST_P(LandMap, EveryOpenCellCanBeWalkedTo) {
  TestLandBattle battle;
  battle.HireSeekers(DecorationTier::Gray);
  battle.Begin(battle.Maps().at(GetParam()), {Objective::DestroyMainTarget}, {});
  const Hexmarch::PathTree ways = Hexmarch::DijkstraPathfinding{}.FindAllPaths(
      OpenGround(*battle.Grid), *battle.Grid->Units().front()->GetCell());
  for (const Hexmarch::Cell* cell : battle.Grid->Cells()) {
    // A free cell that the first unit cannot reach has no cost and fails; a taken one passes
    // without a path.
    EXPECT_TRUE(cell->IsTaken || ways.CostTo(*cell)) << cell->ToString();
  }
}

// A unit that is selected with nowhere to go looks finished for the rest of the turn.
TEST_P(LandMap, AllSeekersLandAndNoneIsBoxedIn) {
  TestLandBattle battle;
  for (const auto tier : {DecorationTier::Gray, DecorationTier::Blue, DecorationTier::Yellow}) {
    battle.HireSeekers(tier);
  }
  battle.Begin(battle.Maps().at(GetParam()), {Objective::DestroyMainTarget}, {});

  const Hexmarch::UnitList party = battle.Grid->GetCurrentPlayerUnits();
  EXPECT_EQ(party.size(), battle.Crews().GetCrew().CrewMembersPlayerHas().size());
  for (const auto& unit : party) {
    EXPECT_FALSE(unit->GetAvailableDestinations(battle.Grid->Cells()).empty()) << unit->GetCell()->ToString();
  }
}

TEST_P(LandMap, ComputerAgainstComputerAlwaysComesToAnEnd) {
  constexpr int Seeds = 6;
  // The seed also varies the battle: odd seeds add Yellow seekers, and multiples of three make the
  // main target the first objective. Seed 0 has the target without Yellow, 3 has both, 1 and 5
  // have Yellow only, 2 and 4 neither.
  for (int seed = 0; seed < Seeds; ++seed) {
    SCOPED_TRACE(seed);
    TestLandBattle battle;
    battle.Entropy.Seed(seed);
    battle.HireSeekers(DecorationTier::Blue);
    battle.HireSeekers(DecorationTier::Gray);
    if (seed % 2 == 1) battle.HireSeekers(DecorationTier::Yellow);
    battle.Begin(battle.Maps().at(GetParam()),
                 {seed % 3 == 0 ? Objective::DestroyMainTarget : Objective::DefeatAllEnemies,
                  Objective::DefeatBoss, Objective::FindHiddenChest},
                 battle.FullCrowd());
    FightItOut(battle);
  }
}

// Even when the computer leads them, who knows nothing of tactics.
TEST_P(LandMap, FourSeekersOfAnIslandsTierWinItsRuinsAndItsLastLevel) {
  const DecorationTier tiers[] = {DecorationTier::Gray, DecorationTier::Blue, DecorationTier::Yellow};
  for (int island = 0; island < std::ssize(tiers); ++island) {
    for (const bool isRuins : {false, true}) {
      SCOPED_TRACE(testing::Message() << "island " << island << (isRuins ? ", ruins" : ", last level"));
      TestLandBattle battle;
      battle.HireSeekers(tiers[island]);
      battle.Hire(*battle.Crews().GetCrew().CrewMembersPlayerHas().front()->CrewMemberPreset);
      const MapSagaIslandPreset& preset = CommonGameAssets::GetMapSagaIslandPreset(island);
      battle.Begin(battle.Maps().at(GetParam()), {Objective::DefeatBoss},
                   isRuins ? preset.Ruins.EnemiesData : *preset.Levels.back().EnemiesData);
      FightItOut(battle);
      EXPECT_TRUE(battle.IsWon);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(All, LandMap, testing::Range(0, MapCount));

TEST(LandMapData, HasNoMapThatTheTestsAboveLeaveOut) {
  EXPECT_EQ(TestCatalogue{}.LandBattles.Maps.size(), size_t{MapCount});
}

TEST(LandMapData, AFaultyRowIsNamed) {
  const struct {
    const char *from, *to, *message;
  } cases[] = {{" sP ", " s? ", "\"s?\" is no kind of cell"},
               {" sP ", " lP ", "nobody can stand on \"lP\""},
               {" sP ", " s. ", "maps[0].rows: must mark at least 9 with P"},
               {" pF ", " p. ", "maps[0].rows: must mark at least 1 with F"}};
  for (const auto& c : cases) {
    const auto source = [&](const std::string& file) {
      std::optional<std::string> text = ReadBakedData(file);
      // The text searched for must exist: otherwise replace throws std::out_of_range, which is no
      // DataError, and the case fails. Only the first match changes, hence the maps[0] in the
      // messages.
      if (file == "land_battles.json") text->replace(text->find(c.from), std::strlen(c.from), c.to);
      return text;
    };
    EXPECT_THAT([&] { LoadCatalogue(source); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr(c.message)));
  }
}

}  // namespace
}  // namespace Brinehold
