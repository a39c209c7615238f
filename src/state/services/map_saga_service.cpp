/*
 * Keeps one MapSaga, which is loaded when first asked for, and passes progress and energy changes
 * on to it. Even a plain query can trigger that load, because queries go through GetMapSaga or
 * Island. The timer methods read _mapSaga directly and rely on the load having happened. An energy
 * change goes to the model first, then the restore timer is adjusted and the record marked dirty.
 */
#include "state/services/map_saga_service.h"

#include "state/data/common_game_assets.h"
#include "state/data/map_saga_presets.h"
#include "state/model/captain_skill.h"
#include "state/model/mission.h"
#include "state/save/map_saga_dto.h"
#include "state/services/general_services_manager.h"
#include "state/services/time_watcher.h"

namespace Brinehold {

using CommonGameAssets::GetGameConstants;

void MapSagaService::Awake() {
  CombatSkill::SkillUpgraded.Subscribe(*this, &MapSagaService::OnSkillUpgraded);
}

MapSaga& MapSagaService::GetMapSaga() {
  // LoadData has to fill _mapSaga before Init runs, because Init can come back here through
  // AddEnergy and would otherwise recurse.
  if (!_mapSaga) {
    LoadData();
    Init();
  }
  return *_mapSaga;
}

void MapSagaService::Init() {
  CreditRestoredEnergy(_mapSaga->GetEnergyRestoredDuringOffline());
  UpdateRestoreEnergyTimer();
  TryRegisterRegionResourcesGenerationTimerEvent();
}

void MapSagaService::ConsumeEnergy(int amount) {
  // Ignoring amounts below one keeps a negative cost from adding energy. GetMapSaga also makes
  // sure that the saga is there for the timer update.
  if (amount <= 0 || !GetMapSaga().ConsumeEnergy(amount)) return;
  UpdateRestoreEnergyTimer();
  MarkAsDirty();
}

void MapSagaService::AddEnergy(int amount) {
  if (amount <= 0 || !GetMapSaga().RestoreEnergy(amount)) return;
  UpdateRestoreEnergyTimer();
  MarkAsDirty();
}

void MapSagaService::CreditRestoredEnergy(int amount) {
  if (amount <= 0) return;
  AddEnergy(amount);
  // The date moves to now even when the energy was already full, whereas a credit of zero leaves
  // it alone.
  _mapSaga->SetEnergyRestoreDate(DateTime::Now());
}

void MapSagaService::OnSkillUpgraded(CombatSkillType skill) {
  if (skill != CombatSkillType::EnergyBoost) return;
  GetMapSaga().RestoreFullEnergy();
  UpdateRestoreEnergyTimer();
  MarkAsDirty();
}

// The timer runs exactly while energy is missing. One that is already running keeps its schedule.
void MapSagaService::UpdateRestoreEnergyTimer() {
  TimeWatcher& timers = GeneralServicesManager::GetTimeWatcher();
  if (_mapSaga->HasMaxEnergy()) {
    timers.UnregisterTimerEvent(RestoreEnergyTimerEventName);
    return;
  }
  // The first tick comes a whole interval from now. The tick that fills the energy unregisters
  // this timer from inside its own callback, by way of AddEnergy.
  const TimeSpan interval = GetGameConstants().EnergyRestoreInterval;
  timers.RegisterEndLessTimerEvent(
      RestoreEnergyTimerEventName, DateTime::Now() + interval, interval, *this,
      [this] { CreditRestoredEnergy(GetGameConstants().EnergyRestoredInInterval); });
}

void MapSagaService::TryRegisterRegionResourcesGenerationTimerEvent() {
  if (!_mapSaga->ShouldRegionsGenerateResources()) return;
  GeneralServicesManager::GetTimeWatcher().RegisterEndLessTimerEvent(
      RegionResourcesGenerationTimerEventName, _mapSaga->NextRegionResourcesGenerationDate(),
      GetGameConstants().RegionResourceGenerationTimeSpanInterval, *this,
      [this] { OnRegionResourcesGenerated(); });
}

void MapSagaService::OnRegionResourcesGenerated() {
  const TimeSpan interval = GetGameConstants().RegionResourceGenerationTimeSpanInterval;
  // Counts from the date that was due, not from now, so a late tick does not shift the schedule:
  // with an hourly interval, a tick due at 10:00 and handled at 10:20 sets 11:00. Each call
  // advances by one interval only.
  _mapSaga->SetNextRegionResourcesGenerationDate(_mapSaga->NextRegionResourcesGenerationDate() + interval);
  _mapSaga->GenerateResources();
  MarkAsDirty();
}

bool MapSagaService::IsCurrentMapSagaIslandLevelUnlocked(int islandId, int levelId) {
  return Island(islandId).IsLevelUnlocked(levelId);
}

bool MapSagaService::IsCurrentIslandLevelObjectiveCompleted(int islandId, int levelId,
                                                            std::string_view objectiveId) {
  return Island(islandId).IsLevelObjectiveCompleted(levelId, objectiveId);
}

std::vector<std::string> MapSagaService::GetCurrentIslandLevelResults(int islandId, int levelId) {
  // A level without recorded results gives an empty list.
  const std::vector<std::string>* results = Island(islandId).LevelResults().TryGet(levelId);
  return results ? *results : std::vector<std::string>();
}

int MapSagaService::GetCurrentLevelStars(int islandId, int levelId) {
  return Island(islandId).GetLevelStars(levelId);
}

std::optional<UnlockedRegion> MapSagaService::OnMapSagaMissionCompleted(const MapSagaMission& mission,
                                                                        int islandId, int levelId) {
  const MapSaga::MissionOutcome outcome =
      GetMapSaga().OnMissionCompleted(islandId, levelId, mission.Objectives());
  if (outcome.HasChanged) MarkAsDirty();
  // A mission can open the first region that produces something, so the timer is tried again here
  // and not only at load.
  TryRegisterRegionResourcesGenerationTimerEvent();
  return outcome.Region;
}

bool MapSagaService::IsRegionUnlocked(int islandId, const std::string& regionId) {
  return Island(islandId).IsRegionUnlocked(regionId);
}

std::optional<std::string> MapSagaService::TryGetRegionSpecialAreaName(const std::string& regionId) {
  return GetMapSaga().TryGetRegionSpecialAreaName(regionId);
}

bool MapSagaService::HasAnyLockedRegionsWithSpecialArea(SpecialArea areaType) {
  return GetMapSaga().HasAnyLockedRegionsWithSpecialArea(areaType);
}

void MapSagaService::OnRiddleAsked(const std::string& regionId) {
  // The region id does not say which island it belongs to, so every island is told. Island ids are
  // the indices from zero.
  for (int islandId = 0; islandId < std::ssize(GetMapSaga().Islands()); ++islandId) {
    if (Island(islandId).OnRiddleAsked(regionId)) MarkAsDirty();
  }
}

bool MapSagaService::AreRuinsDefeated(int islandId, const std::string& ruinsId) {
  return Island(islandId).AreRuinsDefeated(ruinsId);
}

void MapSagaService::OnRuinsDefeated(int islandId, const RuinsInfo& ruins) {
  Island(islandId).OnRuinsDefeated(ruins.RuinsId);
  MarkAsDirty();
}

std::optional<std::string> MapSagaService::Save(bool /*forceSave*/) {
  // Tests the pointer instead of calling GetMapSaga, which would load the saga and register timers
  // in the middle of a save.
  if (!_mapSaga) return std::nullopt;
  return ToJson(MapSagaDTO(*_mapSaga, SaveVersion::Current));
}

void MapSagaService::LoadData() {
  // Replaces the whole saga, so references obtained from an earlier one must not be kept across a
  // load.
  LoadRecord<MapSagaDTO>([this](const MapSagaDTO& record) { _mapSaga = std::make_unique<MapSaga>(record); });
}

}  // namespace Brinehold
