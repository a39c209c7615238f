/*
 * Compares the grid's geometry and path searches with a second, much simpler calculation. DrawnAt
 * places a tile as on a picture, Touch takes tiles one unit apart as neighbours, and
 * CostsByBruteForce works out the cheapest costs from that alone, so a mistake in the cube
 * coordinates cannot slip into the expected values. Other tests pin down an order: of neighbours,
 * of the cells on one of several equally cheap ways, and of the items from a queue.
 */
#include <gmock/gmock.h>

#include <map>

#include "grid/test_board.h"
#include "missions/grid/pathfinding/pathfinding.h"
#include "missions/grid/pathfinding/priority_queue.h"

namespace Hexmarch {
namespace {

using Engine::TestWorld;
using testing::ElementsAre;

constexpr HexGridType Layouts[] = {HexGridType::even_q, HexGridType::odd_q, HexGridType::even_r,
                                   HexGridType::odd_r};
// Marks a cell that no way leads to. Adding a step's cost never makes it smaller, so one unreached
// cell cannot improve another.
constexpr float NoWay = 1e9f;

// Where a tile is drawn, with neighbours 1 apart. This knows nothing of cube coordinates.
Vec2 DrawnAt(const Cell& cell, HexGridType layout) {
  const bool byColumns = layout == HexGridType::even_q || layout == HexGridType::odd_q;
  const float line = byColumns ? cell.OffsetCoord.x : cell.OffsetCoord.y;
  const float along = byColumns ? cell.OffsetCoord.y : cell.OffsetCoord.x;
  const float shift = layout == HexGridType::even_q || layout == HexGridType::odd_r ? 0.5f : -0.5f;
  // Lines lie sqrt(0.75) apart and odd ones are shifted by a half, so neighbours on two lines are
  // sqrt(0.75 + 0.25) = 1 apart. The comparison is with 0 and not 1 because -3 % 2 is -1.
  return {line * std::sqrt(0.75f), along + (static_cast<int>(line) % 2 != 0 ? shift : 0)};
}

bool Touch(const Cell& a, const Cell& b, HexGridType layout) {
  // The next nearest tiles are about 1.73 apart, so the tolerance only has to absorb rounding.
  return std::abs(glm::distance(DrawnAt(a, layout), DrawnAt(b, layout)) - 1) < 0.01f;
}

// Relaxes every pair of touching cells until nothing changes.
std::map<const Cell*, float> CostsByBruteForce(const CellList& cells, const Cell& origin,
                                               HexGridType layout) {
  std::map<const Cell*, float> costs;
  for (const Cell* cell : cells) costs[cell] = cell == &origin ? 0 : NoWay;
  std::vector<std::pair<const Cell*, const Cell*>> steps;
  for (const Cell* from : cells) {
    for (const Cell* to : cells) {
      // Only the cell that is entered must be free. The origin may be taken, as it is when a unit
      // stands there.
      if (!to->IsTaken && Touch(*from, *to, layout)) steps.emplace_back(from, to);
    }
  }
  // The exchange reads the flag and clears it for the coming pass, so the first pass that lowers
  // no cost is the last.
  for (bool hasChanged = true; std::exchange(hasChanged, false);) {
    for (const auto& [from, to] : steps) {
      if (costs[from] + to->MovementCost >= costs[to]) continue;
      costs[to] = costs[from] + to->MovementCost;
      hasChanged = true;
    }
  }
  return costs;
}

TEST(Hexagon, AgreesWithTheDrawnBoardInEveryLayout) {
  TestWorld world;
  for (const HexGridType layout : Layouts) {
    TestBoard board{6, 6, layout};
    // Coordinates now run from -3 to 2, which brings in negative lines. The shift must come before
    // the first GetNeighbours, whose answer a cell keeps.
    for (Cell* cell : board.Cells) cell->OffsetCoord -= Vec2{3, 3};
    for (Cell* cell : board.Cells) {
      SCOPED_TRACE(cell->ToString() + " in layout " + std::to_string(static_cast<int>(layout)));
      const auto& hexagon = static_cast<Hexagon&>(*cell);
      EXPECT_EQ(hexagon.CubeToOffsetCoords(hexagon.CubeCoord()), cell->OffsetCoord);

      CellList touching = board.Cells;
      std::erase_if(touching, [&](const Cell* other) { return !Touch(*cell, *other, layout); });
      EXPECT_THAT(cell->GetNeighbours(board.Cells), testing::UnorderedElementsAreArray(touching));
      // No cell is taken and a step costs 1 here, so the cheapest cost is the number of steps.
      for (const auto& [other, steps] : CostsByBruteForce(board.Cells, *cell, layout)) {
        EXPECT_EQ(cell->GetDistance(*other), static_cast<int>(steps)) << other->ToString();
      }
    }
  }
}

TEST(Hexagon, ListsNeighboursInTheOrderOfItsDirectionsAndRemembersThem) {
  TestWorld world;
  TestBoard board{3, 3, HexGridType::even_q};
  std::vector<Vec2> places;
  for (const Cell* cell : board.At(1, 1).GetNeighbours(board.Cells)) places.push_back(cell->OffsetCoord);
  EXPECT_THAT(places, ElementsAre(Vec2{2, 2}, Vec2{2, 1}, Vec2{1, 0}, Vec2{0, 1}, Vec2{0, 2}, Vec2{1, 2}));
  // An empty list holds no neighbours, so the six can only come from the answer kept before.
  EXPECT_EQ(board.At(1, 1).GetNeighbours({}).size(), 6u);
}

TEST(Square, CountsADiagonalAsTwoStepsAndDoesNotMixWithHexagons) {
  TestWorld world;
  CellList cells;
  for (int i = 0; i < 9; ++i) {
    cells.push_back(&Engine::Spawn<TestCell<Square>>());
    cells.back()->OffsetCoord = {i % 3, i / 3};
  }
  EXPECT_THAT(cells[4]->GetNeighbours(cells), ElementsAre(cells[5], cells[3], cells[7], cells[1]));
  EXPECT_EQ(cells[0]->GetDistance(*cells[4]), 2);
  // The two kinds count distance differently, so mixing them must throw and not return some
  // number.
  EXPECT_THROW(TestBoard{1}.At(0).GetDistance(*cells[0]), std::bad_cast);
}

TEST(Pathfinding, EverySearchFindsTheCheapestWayOnRandomBoards) {
  TestWorld world;
  // The fixed seed gives the same 20 boards on each run, five for each layout.
  Engine::RandomSource random{7};
  for (int round = 0; round < 20; ++round) {
    const HexGridType layout = Layouts[round % std::size(Layouts)];
    TestBoard board{8, 7, layout};
    for (Cell* cell : board.Cells) {
      cell->MovementCost = static_cast<float>(random.Range(1, 5));
      cell->IsTaken = random.Value() < 0.3f;
    }
    Unit& unit = board.Place(0, random.Range(0, 8), random.Range(0, 7));
    Cell& origin = *unit.GetCell();
    const EdgeMap edges = unit.GetGraphEdges(board.Cells);
    const PathTree tree = DijkstraPathfinding{}.FindAllPaths(edges, origin);
    const auto cheapest = CostsByBruteForce(board.Cells, origin, layout);

    for (Cell* goal : board.Cells) {
      EXPECT_EQ(tree.CostTo(*goal).value_or(NoWay), cheapest.at(goal));
      for (const CellList& path : {tree.PathTo(*goal), DijkstraPathfinding{}.FindPath(edges, origin, *goal),
                                   AStarPathfinding{}.FindPath(edges, origin, *goal)}) {
        // The path to an unreachable goal is empty and costs 0, like that to the origin itself;
        // the check of CostTo above tells them apart. Only costs are compared, since the searches
        // may pick different ways of equal cost.
        ASSERT_EQ(PathCost(path), cheapest.at(goal) == NoWay ? 0 : cheapest.at(goal));
        if (path.empty()) continue;
        EXPECT_EQ(path.front(), goal);
        for (size_t i = 0; i < path.size(); ++i) {
          // A path runs from the goal back to the first step and leaves out the origin, so its
          // last cell is checked against the origin.
          EXPECT_TRUE(Touch(*path[i], i + 1 < path.size() ? *path[i + 1] : origin, layout));
        }
      }
    }
  }
}

// A device that replays a move is told only where it ends, and the computer's units stop along the way that
// they find, so every device must pick the same of many equally cheap ways: the first found is kept, and
// equal costs leave the frontier in the binary heap's own order.
TEST(Pathfinding, PicksTheSameOfEquallyCheapWaysOnEveryDevice) {
  TestWorld world;
  TestBoard board{5, 4};
  Unit& unit = board.Place(0, 0, 0);
  const PathTree tree = DijkstraPathfinding{}.FindAllPaths(unit.GetGraphEdges(board.Cells), *unit.GetCell());
  std::vector<Vec2> way;
  for (const Cell* cell : tree.PathTo(board.At(4, 3))) way.push_back(cell->OffsetCoord);
  // The goal comes first. A change in the order of neighbours or in the handling of ties can alter
  // this list while the cost stays the same.
  EXPECT_THAT(way, ElementsAre(Vec2{4, 3}, Vec2{4, 2}, Vec2{3, 2}, Vec2{2, 2}, Vec2{1, 1}, Vec2{1, 0}));
}

TEST(PriorityQueue, EveryKindGivesTheLowestFirstAndRefusesWhenEmpty) {
  HeapPriorityQueue<int> heap;
  SortedListPriorityQueue<int> list;
  SortedDictionaryPriorityQueue<int> dictionary;
  for (IPriorityQueue<int>* queue : std::initializer_list<IPriorityQueue<int>*>{&heap, &list, &dictionary}) {
    // The two 3s share a priority and neither may displace the other. The 0 goes in last and must
    // still come out first.
    for (const int item : {5, 1, 9, 3, 3, 7, 0}) queue->Enqueue(item, static_cast<float>(item));
    std::vector<int> order;
    while (queue->Count() > 0) order.push_back(queue->Dequeue());
    EXPECT_THAT(order, ElementsAre(0, 1, 3, 3, 5, 7, 9));
    EXPECT_THROW(queue->Dequeue(), std::logic_error);
  }
}

}  // namespace
}  // namespace Hexmarch
