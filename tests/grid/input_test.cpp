/*
 * Plays the board as a person does, by mouse and key, and as another device does, by text
 * parameters, then checks the state of the grid, units and cells. A click on the hero selects it,
 * and a click on a cell or an enemy within reach starts an action. Input is blocked until the
 * action is done and the selection returns, so a test has to wait before its next click counts.
 * The last tests cover the passing looks of a unit and the scrolling of the camera.
 */
#include <gmock/gmock.h>

#include "engine/ui/canvas_system.h"
#include "grid/test_board.h"
#include "missions/grid/abilities/attack_ability.h"
#include "missions/grid/abilities/move_ability.h"
#include "missions/grid/board/ability_selected_state.h"
#include "missions/grid/gui/camera_controller.h"
#include "missions/grid/gui/gui_controller.h"
#include "missions/grid/players/ai_player.h"
#include "missions/grid/units/motion_highlighters.h"
#include "missions/grid/units/paint_highlighters.h"

namespace Hexmarch {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::Pair;

// A corridor: the hero at 0, costly ground at 2, and an enemy at 3.
class Corridor : public testing::Test, public TestWorld {
 protected:
  // The hero has 3 movement points, and columns 1 and 2 cost 1 + 2, so column 2 is as far as it
  // gets in a turn.
  Corridor() {
    Board.At(2).MovementCost = 2;
    Hero.MovementAnimationSpeed = 4;
  }

  bool IsSelected() const { return Board.Grid.StateAs<CellGridStateAbilitySelected>(); }
  void AwaitSelection() {
    ASSERT_TRUE(RunUntil([&] { return IsSelected(); }));
  }

  TestBoard Board{5};
  TestUnit& Hero = Board.Place(0, 0);
  TestUnit& Enemy = Board.Place(1, 3);
};

TEST_F(Corridor, ASelectionShowsTheReachAndPreviewsPathAndTargets) {
  Board.Start();
  Enemy.OnMouseDown();
  EXPECT_FALSE(IsSelected());

  Hero.OnMouseDown();
  EXPECT_EQ(Board.At(2).Mark, Marked::Reachable);
  EXPECT_EQ(Board.At(4).Mark, Marked::Not);
  Board.At(2).OnMouseEnter();
  EXPECT_EQ(Board.At(1).Mark, Marked::Path);
  // From column 2 the enemy would be next to the hero, so it is marked although it is out of range
  // from column 0.
  EXPECT_TRUE(Enemy.IsMarkedAsTarget);
  Board.At(2).OnMouseExit();
  EXPECT_EQ(Board.At(1).Mark, Marked::Reachable);
  EXPECT_FALSE(Enemy.IsMarkedAsTarget);
  // One that is within reach already is still shown after the preview.
  Hero.AttackRange = 3;
  Board.At(2).OnMouseEnter();
  Board.At(2).OnMouseExit();
  EXPECT_TRUE(Enemy.IsMarkedAsTarget);
  Hero.AttackRange = 1;

  // With a range of 1 the enemy is too far again and the click does no harm. The click on column
  // 4, out of reach, drops the selection.
  Enemy.OnMouseDown();
  EXPECT_EQ(Enemy.HitPoints, 10);
  Board.At(4).OnMouseDown();
  EXPECT_FALSE(IsSelected());
  EXPECT_EQ(Board.At(1).Mark, Marked::Not);
}

TEST_F(Corridor, InputStaysBlockedUntilAMoveHasArrived) {
  Board.Start();
  const Cell* origin = nullptr;
  // The event refers to the board's own cell, so its address can be kept and compared after the
  // move.
  Hero.UnitMoved.Subscribe(*this, [&](const MovementEventArgs& move) { origin = &move.OriginCell; });
  Hero.OnMouseDown();
  Board.At(2).OnMouseDown();
  // This stops while the hero is still under way. Ending the turn and clicking must then do
  // nothing, so player 0 is still up.
  RunSeconds(0.3);
  Board.Grid.EndTurn();
  Hero.OnMouseDown();
  EXPECT_TRUE(Board.Grid.StateAs<CellGridStateBlockInput>());
  EXPECT_EQ(Board.Grid.CurrentPlayerNumber(), 0);

  AwaitSelection();
  EXPECT_EQ(Hero.GetObject().Position(), Board.At(2).GetObject().Position());
  EXPECT_EQ(origin, &Board.At(0));
  EXPECT_EQ(Hero.MovementPoints, 0);
  EXPECT_FALSE(Board.At(0).IsTaken);
  EXPECT_TRUE(Board.At(2).IsTaken);
}

TEST_F(Corridor, AUnitThatHasStruckIsFinishedUntilItsTurnEnds) {
  Hero.AttackRange = 3;
  Board.Start();
  Hero.OnMouseDown();
  // The first blow spends the only action point, so the second tap changes nothing: 10 - 4 leaves
  // 6, where two blows would leave 2.
  for (int tap = 0; tap < 2; ++tap) {
    Enemy.OnMouseDown();
    AwaitSelection();
  }
  // Having struck, the hero may not walk either, though it has not moved this turn.
  Board.At(1).OnMouseDown();
  AwaitSelection();
  EXPECT_EQ(Enemy.HitPoints, 6);
  EXPECT_EQ(Hero.GetCell(), &Board.At(0));
  EXPECT_TRUE(Hero.IsIn<UnitStateMarkedAsFinished>());
  EXPECT_FALSE(Enemy.IsMarkedAsTarget);  // With no action point left, nobody is within its reach.

  Board.Grid.EndTurn();
  EXPECT_TRUE(Hero.IsIn<UnitStateNormal>());
  EXPECT_EQ(Hero.ActionPoints, 1);
}

// An ability may look at the board as it answers, so none is skipped once another has said yes.
TEST_F(Corridor, ASelectionAsksEveryAbilityWhetherItCanAct) {
  struct Asked final : Ability {
    bool CanPerform(CellGrid&) override {
      ++Count;
      // This refusal must not prevent the selection, which the hero's other abilities still
      // justify.
      return false;
    }
    int Count = 0;
  };
  const Asked& asked = Hero.GetObject().Add<Asked>();
  Board.Start();
  Hero.OnMouseDown();
  EXPECT_TRUE(Hero.IsIn<UnitStateMarkedAsSelected>());
  EXPECT_EQ(asked.Count, 1);
}

TEST_F(Corridor, AUseIsAnnouncedAsText) {
  Board.Start();
  ActionParams announced;
  Hero.Abilities()[0]->AbilityUsed.Subscribe(*this,
                                             [&](bool, const ActionParams& params) { announced = params; });
  Hero.OnMouseDown();
  Board.At(2).OnMouseDown();
  // Numbers and the flag are sent as text too, and the entries come sorted by key. Ability 0 is
  // the move; the attack is 1.
  EXPECT_THAT(announced,
              ElementsAre(Pair("ability_id", "0"), Pair("destination_x", "2"), Pair("destination_y", "0"),
                          Pair("is_network_invoked", "False"), Pair("unit_id", "0")));
}

TEST_F(Corridor, OnlySoundParametersFromAnotherDeviceHaveAnEffect) {
  Board.Start();
  // Uses an ability as another device would: selected first, then applied with the network flag
  // set, and run until its routine ends.
  const auto apply = [&](int abilityId, ActionParams params) {
    Ability& ability = *Hero.Abilities()[abilityId];
    ability.AbilityUsed.Subscribe(*this, [](bool isNetworkInvoked, auto&) { EXPECT_TRUE(isNetworkInvoked); });
    ability.OnAbilitySelected(Board.Grid);
    const RoutineHandle run = ability.StartRoutine(ability.Apply(Board.Grid, std::move(params), true));
    EXPECT_TRUE(RunUntil([&] { return !run.IsRunning(); }));
  };
  // These are a column off the board, one out of reach, a number with a tail and no number. If 1x
  // were read as 1, the hero would step to column 1 and the check below would fail.
  for (const char* column : {"99", "4", "1x", ""})
    apply(0, {{"destination_x", column}, {"destination_y", "0"}});
  apply(0, {});
  EXPECT_EQ(Hero.GetCell(), &Board.At(0));
  apply(0, {{"destination_x", "2"}, {"destination_y", "0"}});
  EXPECT_EQ(Hero.GetCell(), &Board.At(2));

  // These are a unit that does not exist, the hero itself, a number too large for 32 bits and a
  // word. None may cost the action point.
  for (const char* target : {"7", "0", "99999999999999", "one"}) apply(1, {{"target_id", target}});
  EXPECT_EQ(Hero.ActionPoints, 1);
  // This needs the move above: only from column 2 is the enemy within the range of 1.
  apply(1, {{"target_id", "1"}});
  EXPECT_EQ(Enemy.HitPoints, 6);
}

TEST_F(Corridor, OnlyAPersonCanEndTheTurnByButtonOrKey) {
  Board.Join<HumanPlayer>();
  Board.Join<AIPlayer>().DebugMode = true;  // It waits for a key that never comes.
  auto& gui = Spawn<GUIController>();
  gui.EndTurnButton = Spawn<Ui::Button>();
  gui.InitializeGUI(Board.Grid);
  Board.Start();
  EXPECT_TRUE(gui.EndTurnButton->IsInteractable());
  // The first press ends the person's turn. The second falls in the computer's turn and must leave
  // it alone.
  for (int press = 0; press < 2; ++press) {
    PressKey(*this, "m");
    EXPECT_EQ(Board.Grid.CurrentPlayerNumber(), 1);
    EXPECT_FALSE(gui.EndTurnButton->IsInteractable());
  }
  Board.Grid.GameEnded.Raise({GameResult{.IsFinished = true}});  // With no winner to name.
}

TEST_F(Corridor, PassingLooksLeaveTheUnitAsItWas) {
  Object& object = Hero.GetObject();
  MeshRenderer& body = object.Add<MeshRenderer>();
  auto& looks = object.Add<UnitHighlighterAggregator>();
  looks.MarkAsAttackingFn = {object.Add<AttackAnimation>()};
  looks.MarkAsDefendingFn = {object.Add<DefenceAnimation>(),
                             object.Add<GlowHighlighter>(MeshPaint{body, Colors::Red}, 1)};
  Hero.UnitHighlighterAggregator = looks;

  Hero.MarkAsAttacking(Enemy);
  RunSeconds(0.2);
  EXPECT_GT(object.Position().x, 0.1f);
  RunSeconds(1);
  // The second hit comes 0.8 seconds after the first, when the red may still show. If a look took
  // that moment's tint or place for the normal one, the unit would not end up white and at its
  // start.
  for (int hit = 0; hit < 2; ++hit) {
    Hero.MarkAsDefending(Enemy);
    EXPECT_EQ(body.Tint, Colors::Red);
    RunSeconds(0.8);
  }
  RunSeconds(1);
  EXPECT_EQ(body.Tint, Colors::White);
  EXPECT_EQ(object.Position(), Vec3{0});
}

TEST(CameraController, ScrollsAtTheEdgesOfTheScreenAndByKeys) {
  TestWorld world;
  Object& camera = Spawn<CameraController>().GetObject();
  const auto headingWithMouseAt = [&](Vec2 share) {
    const Vec2 at = share * Ui::ScreenSize();
    world.Inputs.push_back({InputEvent::Kind::PointerMove, InputEvent::MousePointer, at.x, at.y});
    // The first frame takes in the pointer. The camera then goes back to zero, so the second frame
    // shows the movement alone, and only its direction is returned because the distance depends on
    // speed and frame length.
    world.RunFrames();
    camera.SetPosition(Vec3{0});
    world.RunFrames();
    return glm::sign(camera.Position());
  };
  EXPECT_EQ(headingWithMouseAt({0.5f, 0.5f}), Vec3(0, 0, 0));
  // Height counts from the bottom of the screen, so a pointer at y = 0 scrolls down.
  EXPECT_EQ(headingWithMouseAt({1, 0}), Vec3(1, -1, 0));
  // The key is never released, so it is still held in the frames that follow, and its upward
  // scroll wins over the bottom edge under the pointer.
  world.Inputs.push_back({.Type = InputEvent::Kind::KeyDown, .Text = "w"});
  EXPECT_EQ(headingWithMouseAt({0, 0}), Vec3(-1, 1, 0));
}

}  // namespace
}  // namespace Hexmarch
