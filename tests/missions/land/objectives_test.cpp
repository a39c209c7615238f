/*
 * Plays battles on the first land map and checks which deeds achieve an objective, which of them
 * end the battle and what the player then reads on the screen. The fixture hires seekers when it
 * is built, so there is a crew by the time a test calls Begin. Tests then pick units by the start
 * of their names, slay or move them, and let time run until the outcome shows. Two tests leave
 * this path: one starts a mission that has no map, the other only plays a model's animations.
 */
#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "engine/render/model_instance.h"
#include "engine/scene/scenes.h"
#include "engine/ui/inspection.h"
#include "engine/ui/picking.h"
#include "missions/land/board/base_hexagon.h"
#include "missions/land/board/collectable_chest.h"
#include "missions/land/objective_conditions.h"
#include "missions/land/units/land_battle_visual_character_controller.h"
#include "missions/land/units/unit_kinds.h"
#include "missions/land/units/unit_templates.h"
#include "shell/scenes/scene_loader.h"
#include "support/test_land_battle.h"

namespace Brinehold {
namespace {

using namespace Engine;
using Hexmarch::Unit;
using Objective = MissionObjective;

class LandBattle : public testing::Test, public TestLandBattle {
 protected:
  LandBattle() { HireSeekers(DecorationTier::Gray); }

  void Begin(const std::vector<std::string>& objectiveIds) {
    TestLandBattle::Begin(Maps().front(), objectiveIds, FullCrowd());
  }

  // Filters a copy, so the grid keeps its units. A prefix can cover several kinds, as "Pirate"
  // does PirateScout; an empty result is possible, so a caller that takes front() must know that a
  // match is there.
  Hexmarch::UnitList Named(std::string_view prefix) const {
    Hexmarch::UnitList units = Grid->Units();
    std::erase_if(units,
                  [&](const Ref<Unit>& unit) { return !unit->GetObject().Name().starts_with(prefix); });
    return units;
  }

  void Slay(std::string_view prefix) {
    // The loop runs over the list that Named made, so it stays valid even if a death changes the
    // grid's units. The blow is dealt in the name of the grid's first unit, which must therefore
    // exist.
    for (const Ref<Unit>& unit : Named(prefix)) unit->DefendHandler(*Grid->Units().front(), 1000);
  }

  static bool Shows(std::string_view text) {
    const auto sightings = Ui::Inspect();
    // The whole text must match; a longer text that contains it does not count.
    return std::any_of(sightings.begin(), sightings.end(),
                       [&](const auto& seen) { return seen.Text == text; });
  }
};

TEST_F(LandBattle, UnitsStandOnTheirPlacesWithTheStatsOfCrewAndDifficulty) {
  Begin({Objective::DefeatBoss, Objective::DestroyMainTarget});
  const GameConstants& constants = CommonGameAssets::GetGameConstants();
  const struct {
    const char* name;
    size_t count;
    CellType place;
    int hitPoints;
  } cases[] = {{"CrewArcher", 1, CellType::PlayerUnit,
                Controller->GetPlayerUnitsData()[CharacterClassType::Archer].at(0).health},
               {"PirateScout", 2, CellType::EnemyUnit,
                constants.CalculateEnemyUnitHp(CharacterClassType::Scout, MissionDifficulty::Medium)},
               {"Boss", 1, CellType::EnemyUnit, constants.CalculateBossHp(MissionDifficulty::VeryEasy)},
               {"Fortress", 1, CellType::Fortress, constants.CalculateFortressHp(MissionDifficulty::Medium)}};
  // The boss is expected at VeryEasy while scout and fortress are at Medium, so a stat taken from
  // the wrong difficulty shows up here unless both give the same value.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(Named(c.name).size(), c.count);
    const Unit& unit = *Named(c.name).front();
    EXPECT_EQ(static_cast<BaseHexagon*>(unit.GetCell())->HexagonCellType(), c.place);
    EXPECT_EQ(unit.TotalHitPoints, c.hitPoints);
  }
  // No chest is laid out when finding it is not among the objectives.
  EXPECT_FALSE(FindFirst<CollectableChest>());
}

TEST_F(LandBattle, WhoeverFindsNoPlaceStaysOutAndAnAbsentBossIsNoVictory) {
  LandMissionEnemiesData horde;
  // More scouts than the map has places for enemies: they fill them all and leave none for the
  // boss. The negative number of archers must do no harm.
  horde.UnitsAmount[CharacterClassType::Scout] = 50;
  horde.UnitsAmount[CharacterClassType::Archer] = -1;
  TestLandBattle::Begin(Maps().front(), {Objective::DefeatBoss}, horde);
  EXPECT_TRUE(FreePlaces(Grid->Cells(), CellType::EnemyUnit).empty());
  EXPECT_TRUE(Named("Boss").empty());
  // With no boss on the grid nobody has beaten him, so his absence must not count as the objective
  // achieved.
  EXPECT_FALSE(Grid->CheckGameFinished());
}

TEST_F(LandBattle, SideObjectivesAreMarkedAndOnlyTheMainOneEndsIt) {
  // The first objective in the list is the main one. Boss and pirates fall first and achieve the
  // other two, yet the battle goes on until the fortress falls.
  Begin({Objective::DestroyMainTarget, Objective::DefeatAllEnemies, Objective::DefeatBoss});
  Slay("Boss");
  EXPECT_TRUE(Mission->IsObjectiveAchieved(Objective::DefeatBoss));
  EXPECT_FALSE(Mission->IsObjectiveAchieved(Objective::DefeatAllEnemies));
  Slay("Pirate");
  EXPECT_TRUE(Mission->IsObjectiveAchieved(Objective::DefeatAllEnemies));
  // The pause gives the figures of the slain time to go, so that there is again one figure to each
  // unit left.
  RunSeconds(3);
  EXPECT_FALSE(Grid->GameFinished());
  EXPECT_EQ(FindAll<UnitFigure>().size(), Grid->Units().size());

  Slay("Fortress");
  EXPECT_TRUE(RunUntil([] { return Shows("Victory!"); }));
  EXPECT_FALSE(Shows("Fight on"));
}

TEST_F(LandBattle, NoObjectiveEndsTheBattleBeforeItIsWatched) {
  // The last argument delays the watching by half a second. The pirates die within that time, so
  // at first nothing is achieved.
  TestLandBattle::Begin(Maps().front(), {Objective::DefeatAllEnemies}, FullCrowd(), 0.5);
  Slay("Pirate");
  EXPECT_FALSE(Grid->GameFinished());
  EXPECT_FALSE(Mission->IsObjectiveAchieved(Objective::DefeatAllEnemies));

  RunSeconds(1);
  // After a full second the delay is over, and ending the turn has the objective judged, although
  // the pirates died long before.
  Grid->EndTurn();
  EXPECT_TRUE(Mission->IsObjectiveAchieved(Objective::DefeatAllEnemies));
  EXPECT_TRUE(IsWon);
}

TEST_F(LandBattle, ADefeatReplacesTheOfferToLeave) {
  Begin({Objective::DefeatAllEnemies});
  // Asking to finish early brings up the offer with "Fight on", which the defeat must then take
  // off the screen.
  Controller->FinishMission();
  EXPECT_TRUE(RunUntil([] { return Shows("Fight on"); }));
  Slay("Crew");
  EXPECT_TRUE(RunUntil([] { return Shows("Defeat"); }));
  EXPECT_FALSE(Shows("Fight on"));
}

TEST_F(LandBattle, OnlyThePlayerFindsTheChestAndTheBattleGoesOn) {
  Begin({Objective::FindHiddenChest});
  const Vec3 place = FindFirst<CollectableChest>()->GetObject().Position();
  // The pirate goes first, because once the crew has found the chest it could no longer be shown
  // that a pirate's touch counts for nothing.
  Named("Pirate").front()->GetObject().SetPosition(place);
  RunSeconds(0.1);
  EXPECT_FALSE(Mission->IsObjectiveAchieved(Objective::FindHiddenChest));
  Named("Crew").front()->GetObject().SetPosition(place);
  RunSeconds(0.1);
  EXPECT_TRUE(Mission->IsObjectiveAchieved(Objective::FindHiddenChest));
  EXPECT_FALSE(Grid->CheckGameFinished());
}

TEST_F(LandBattle, ACrossWithNothingUnderItGoesWhenItIsSearched) {
  Begin({Objective::FindHiddenChest});
  std::vector<BaseHexagon*> blanks = FreePlaces(Grid->Cells(), CellType::Chest);
  const Vec3 chest = FindFirst<CollectableChest>()->GetObject().Position();
  // Drops the place within one unit of the real chest; the two that remain have a cross and
  // nothing beneath.
  std::erase_if(blanks, [&](const BaseHexagon* place) {
    return glm::distance(place->GetObject().Position(), chest) < 1;
  });
  ASSERT_EQ(blanks.size(), 2u);

  Unit& seeker = *Named("Crew").front();
  seeker.MovementAnimationSpeed = 0;
  // The path holds only its destination, so the seeker searches one blank place and the mark on
  // the other has to stay.
  seeker.StartRoutine(seeker.Move(blanks[0], {blanks[0]}));
  RunSeconds(0.1);
  EXPECT_FALSE(blanks[0]->GetObject().Find("DigMark")->IsActive());
  EXPECT_TRUE(blanks[1]->GetObject().Find("DigMark")->IsActive());
}

TEST_F(LandBattle, ATouchHighOnTheFortressIsATouchOnTheFortress) {
  Begin({Objective::DestroyMainTarget});
  const Object& fortress = Named("Fortress").front()->GetObject();
  // One point straight up and one to either side, each projected to the screen and picked there,
  // as a finger would do it.
  for (const Vec3 offset : {Vec3{0, 3.2f, 0}, Vec3{0.7f, 2.6f, 0}, Vec3{-0.7f, 2.6f, 0}}) {
    EXPECT_EQ(Ui::Pick(Vec2{Camera::Main()->WorldToScreen(fortress.Position() + offset)}), &fortress);
  }
}

TEST_F(LandBattle, AChestUnitIsFoundByOneBlowAndWonByTheNext) {
  Begin({Objective::FindHiddenChest});
  ChestUnit& chest = *Instantiate("Chest", nullptr, UnitTemplates::Chest).Get<ChestUnit>();
  Grid->AddUnit(chest, FreePlaces(Grid->Cells(), CellType::Chest).front(),
                Grid->FindPlayer(EnemyIndex).Get());
  auto& condition = *Grid->GetObject().Get<FindHiddenChestCondition>();
  // The condition is told of its chest unit before Init starts it.
  condition.SetupUnitCondition(chest);
  condition.Init(true, true, *Controller);
  EXPECT_FALSE(chest.GetObject().GetInChildren<UnitFigure>());

  // The first blow only brings out the figure that was absent before; the win must wait for the
  // second.
  Slay("Chest");
  EXPECT_TRUE(chest.GetObject().GetInChildren<UnitFigure>());
  EXPECT_FALSE(IsWon);
  Slay("Chest");
  EXPECT_TRUE(IsWon);
  RunSeconds(2);
}

TEST_F(LandBattle, WithoutAMapTheMissionEndsUnchanged) {
  Spawn<SceneLoader>();
  World::Get<Scenes>().Register(SceneIndex::MapSaga, [] {});
  bool hasEnded = false;
  ObjectivesMap objectives;
  objectives[Objective::DefeatAllEnemies] = false;
  const auto mission = std::make_shared<RuinsMission>(
      MissionType::LandBattle, objectives, Objective::DefeatAllEnemies,
      [&](IMission&) -> Engine::Action {
        hasEnded = true;
        return {};
      },
      RuinsInfo{});
  // Started without a map, the mission must still call its end handler, or the player would be
  // stuck in it. The objective went in as false and must come out so.
  SpawnLandBattleStage({}).InitMission(mission, {}, std::nullopt);
  EXPECT_TRUE(RunUntil([&] { return hasEnded; }));
  EXPECT_TRUE(Logged.Take("The battle map could not be loaded"));
  EXPECT_FALSE(mission->IsObjectiveAchieved(Objective::DefeatAllEnemies));
}

TEST(LandBattleVisualCharacterController, RunsAModelThroughItsClips) {
  TestWorld world;
  Object& model = SpawnModel("characters/boss");
  Spawn<LandBattleVisualCharacterController>(nullptr, model);
  // The clips are awaited one after another, so the order of this list matters: each has its own
  // limit of 4 to come up after the one before.
  for (const char* clip : {"Walk", "Idle", "Attack", "Hit"}) {
    EXPECT_TRUE(world.RunUntil([&] { return model.Get<Animator>()->IsIn(clip); }, 4)) << clip;
  }
}

}  // namespace
}  // namespace Brinehold
