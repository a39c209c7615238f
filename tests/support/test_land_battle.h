/*
 * Sets up a land battle on top of a running game and lets a test watch or play it. Hire the crew
 * first, then call Begin, which builds the mission, assembles the stage, runs it for a moment and
 * fills Controller and Grid. HandOverToComputer needs that Grid. IsWon turns true when a battle
 * that ends later is won by the player alone.
 */
#pragma once

#include "missions/grid/board/cell_grid.h"
#include "missions/grid/players/ai_player.h"
#include "missions/land/land_battle_stage.h"
#include "missions/land/land_mission_controller.h"
#include "missions/land/sides.h"
#include "state/data/catalogue.h"
#include "support/test_game.h"

namespace Brinehold {

// A game on the land battle's stage.
class TestLandBattle : public TestGame {
 public:
  static const std::vector<LandMapPreset>& Maps() { return Catalogue::Instance().LandBattles.Maps; }

  static LandMissionEnemiesData FullCrowd() {
    LandMissionEnemiesData enemies{.EnemiesDifficulty = MissionDifficulty::Medium};
    for (const auto kind :
         {CharacterClassType::Archer, CharacterClassType::Scout, CharacterClassType::Warrior}) {
      // Whole division, so a limit that is not a multiple of three is not quite reached: 20 would
      // give 6 of each, 18 in all.
      enemies.UnitsAmount[kind] = LandMissionEnemiesData::MaxUnits / 3;
    }
    return enemies;
  }

  static void Hire(const CrewMemberPreset& member) {
    // Pays exactly the price in, so that hiring does not depend on the gold that the player has.
    Players().AddCurrency(CurrencyType::Gold, member.price);
    Crews().GetCrew().BuyCrew(member);
  }

  // One of each class.
  static void HireSeekers(DecorationTier tier) {
    for (const CrewMemberPreset* member :
         Crews().GetCrew().GetCrewMembersByTypeFromAll(CrewMemberType::Seeker)) {
      if (member->tier == tier) Hire(*member);
    }
  }

  // Runs until the objectives are watched, unless told otherwise. The first of them is the main one.
  void Begin(const LandMapPreset& map, const std::vector<std::string>& objectiveIds,
             const LandMissionEnemiesData& enemies, double seconds = 1.1) {
    ObjectivesMap achieved;
    std::vector<MissionObjective> objectives;
    for (const std::string& id : objectiveIds) {
      achieved[id] = false;
      // The list is still empty only for the first id, which makes that one the main objective. At
      // least one id is needed, as front() is taken below.
      objectives.push_back({id, id, objectives.empty()});
    }
    Mission = std::make_shared<RuinsMission>(MissionType::LandBattle, achieved, objectiveIds.front(), nullptr,
                                             RuinsInfo{});
    Screen.SetOrientation(Engine::Orientation::Landscape);
    // Runs inside the current world, so the services that TestGame started stay in place under the
    // battle.
    Engine::World::Current().Assemble([&] { Controller = SpawnLandBattleStage({&map}); });
    Controller->InitMission(Mission, objectives, enemies);
    RunSeconds(seconds);
    // Looked up and subscribed to after the run above, so an end of the game within those seconds
    // would not reach IsWon.
    Grid = Engine::FindFirst<Hexmarch::CellGrid>();
    Grid->GameEnded.Subscribe(*this, [this](const Hexmarch::GameEndedArgs& args) {
      // The winners must be exactly this one player; a list with others in it counts as not won.
      IsWon = args.GameResult.WinningPlayers == std::vector{PlayerIndex};
    });
  }

  // From now on the computer plays the player's turns too.
  void HandOverToComputer() {
    auto& standIn = Engine::Spawn<StandIn>(nullptr, *Grid);
    standIn.Initialize(*Grid);
  }

  std::shared_ptr<IMission> Mission;
  Engine::Ref<LandMissionController> Controller;
  Engine::Ref<Hexmarch::CellGrid> Grid;
  bool IsWon = false;

 private:
  // An AI that carries the player's own index, so its moves count as the player's.
  class StandIn final : public Hexmarch::AIPlayer {
   public:
    explicit StandIn(Hexmarch::CellGrid& grid) : AIPlayer(PlayerIndex), _grid(grid) {}

   private:
    void Update() override {
      // Asked at each update, but it acts only while the grid waits for input, and so does not
      // start a turn in the middle of other moves.
      if (_grid->StateAs<Hexmarch::CellGridStateWaitingForInput>()) Play(*_grid);
    }

    Engine::Ref<Hexmarch::CellGrid> _grid;
  };
};

}  // namespace Brinehold
