/*
 * Takes a battle from mission to result. InitMission starts a routine that draws and loads a map,
 * points camera and HUD at it, starts the board, and after a short pause arms the objectives and
 * buries the chest. From then on the class reacts to events: the chest being collected, the HUD's
 * button and the end of the game, which leads to one of the two result views. A map that fails to
 * load ends the mission instead.
 */
#include "missions/land/land_mission_controller.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "missions/grid/board/cell_grid.h"
#include "missions/land/board/base_hexagon.h"
#include "missions/land/board/collectable_chest.h"
#include "missions/land/board/land_mission_map.h"
#include "missions/land/objective_conditions.h"
#include "missions/land/sides.h"
#include "missions/land/views/land_battle_hud.h"
#include "missions/land/views/land_mission_result_views.h"
#include "shell/camera/camera_movement_controller.h"
#include "shell/scenes/scene_loader.h"
#include "state/services/crew_service.h"
#include "state/services/game_services_manager.h"
#include "state/util/constants.h"
#include "state/util/randomizer.h"

namespace Brinehold {
namespace {

using namespace Engine;

constexpr float LastBlowSeconds = 1.8f;  // The result waits for the deciding blow to be seen.

}  // namespace

LandMissionController::LandMissionController(Parts parts) : _parts(std::move(parts)) {
  // For a mission that names no enemies.
  _landMissionEnemiesData.UnitsAmount[CharacterClassType::Warrior] = 1;
  _landMissionEnemiesData.UnitsAmount[CharacterClassType::Archer] = 1;
}

void LandMissionController::Awake() {
  _parts.Hud->CompleteMissionButton().Clicked.Subscribe(*this, &LandMissionController::FinishMission);
}

void LandMissionController::InitMission(std::shared_ptr<IMission> mission,
                                        std::vector<MissionObjective> objectives,
                                        std::optional<LandMissionEnemiesData> enemiesData) {
  MissionController::InitMission(std::move(mission), std::move(objectives), std::nullopt);
  // Without data, the one warrior and one archer from the constructor stay in force.
  if (enemiesData) _landMissionEnemiesData = std::move(*enemiesData);
  StartRoutine(LoadMap());
}

Routine LandMissionController::LoadMap() {
  // A null draw starts no load and goes straight on to the check below.
  if (const LandMapPreset* preset = Randomizer::GetRandomElement(_parts.Maps)) {
    _handle = Assets::Instantiate(*this, "LandMissionMap", GetObject(),
                                  [preset](Object& object) { object.Add<LandMissionMap>(*preset); });
    co_await _handle;
  }
  if (!_handle.Succeeded()) {
    Log::Error("The battle map could not be loaded");
    co_await Until{[] { return !SceneLoader::Instance().IsLoading(); }};
    EndMission();
    co_return;
  }

  const LandMissionMap& map = *_handle.Result()->Get<LandMissionMap>();
  _cellGrid = map.CellGrid();
  _parts.Camera->Init(map.CameraCanter(), map.CameraBounds());
  _parts.Hud->Watch(*this, *_cellGrid);
  // Subscribed before the start, so that an end of the game raised by the start itself is still
  // heard.
  _cellGrid->GameEnded.Subscribe(*this, &LandMissionController::OnGameEnded);
  _cellGrid->InitializeAndStart();
  co_await SetUpBattle();
}

Routine LandMissionController::SetUpBattle() {
  // Until this pause is over the objective conditions are inactive and report nothing, whereas the
  // check for the player's own defeat needs no setup.
  co_await Seconds{Constants::OneSecond};
  SetUpConditions();
  if (CurrentMission()->Objectives().contains(MissionObjective::FindHiddenChest)) HideChest();
}

void LandMissionController::SetUpConditions() {
  const IMission& mission = *CurrentMission();
  for (const auto& condition : _cellGrid->GetObject().GetAll<IMissionObjectiveCondition>()) {
    const std::string& id = condition->MissionObjectiveId();
    // Conditions the mission does not ask for are initialised too, as inactive, so a board may
    // carry more of them than a mission uses.
    condition->Init(id == mission.MainObjectiveId(), mission.Objectives().contains(id), *this);
  }
}

void LandMissionController::HideChest() {
  const std::vector<BaseHexagon*> places = FreePlaces(_cellGrid->Cells(), CellType::Chest);
  if (places.empty()) return;
  for (BaseHexagon* place : places) place->ShowDigMark(true);
  auto& chest = Spawn<CollectableChest>(_handle.Result().Get());
  // Every place has a cross but just one has the chest, so the crosses do not give it away.
  chest.Initialize(Randomizer::GetRandomElement(places)->GetObject().Position());
  // The list is copied into the handler, as the local one is gone by the time the chest is found.
  chest.Collected.Subscribe(*this, [this, places] {
    for (BaseHexagon* place : places) place->ShowDigMark(false);
    CompleteObjective(MissionObjective::FindHiddenChest);
  });

  // A place that has been searched loses its cross, so that nobody walks there twice.
  for (const auto& unit : _cellGrid->GetPlayerUnits(*_cellGrid->FindPlayer(PlayerIndex))) {
    unit->UnitMoved.Subscribe(*this, [places](const Hexmarch::MovementEventArgs& move) {
      for (BaseHexagon* place : places) {
        // Any cell of the path counts, so a place that is merely walked across loses its mark too.
        if (std::count(move.Path.begin(), move.Path.end(), place) > 0) place->ShowDigMark(false);
      }
    });
  }
}

OrderedMap<CharacterClassType, std::vector<CrewMemberStats>> LandMissionController::GetPlayerUnitsData()
    const {
  OrderedMap<CharacterClassType, std::vector<CrewMemberStats>> seekers;
  const Crew& crew = GameServicesManager::Instance().GetCrewService().GetCrew();
  for (const auto& member : crew.GetCrewMembersPlayerHaveByType(CrewMemberType::Seeker)) {
    const CrewMemberPreset& preset = *member->CrewMemberPreset;
    // Seekers without a class are left out, and a class with no seekers gets no entry at all.
    if (preset.characterClass != CharacterClassType::None)
      seekers[preset.characterClass].push_back(preset.stats);
  }
  return seekers;
}

void LandMissionController::FinishMission() {
  if (CurrentMission()) _parts.CompletedView->Show(*this, true);
}

void LandMissionController::OnGameEnded(const Hexmarch::GameEndedArgs& args) {
  DecideMission();
  // The player may have been thinking of leaving while the computer played on.
  _parts.CompletedView->Close();
  // The outcome is worked out now and passed by value, because the routine sleeps and the event's
  // arguments need not outlive this call.
  StartRoutine(ShowResult(CollectionsExtensions::Contains(args.GameResult.WinningPlayers, PlayerIndex)));
}

Routine LandMissionController::ShowResult(bool isVictory) {
  co_await Seconds{LastBlowSeconds};
  if (isVictory) {
    _parts.CompletedView->Show(*this, false);
  } else {
    _parts.FailedView->Show(*this);
  }
}

}  // namespace Brinehold
