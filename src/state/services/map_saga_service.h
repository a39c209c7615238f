#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/model/map_saga.h"
#include "state/save/saveable_service.h"

namespace Brinehold {

class MapSagaMission;
struct RuinsInfo;

// Owns and saves the MapSaga, and runs its two clocks: the return of energy and the regions' produce.
class MapSagaService : public SaveableService {
 public:
  static constexpr char RestoreEnergyTimerEventName[] = "restore_energy";
  static constexpr char RegionResourcesGenerationTimerEventName[] = "region_resources_generation";

  // The first use also makes up for the time that the app was closed.
  MapSaga& GetMapSaga();

  int GetCurrentEnergy() { return GetMapSaga().Energy(); }
  bool HasEnoughEnergy(int amount) { return GetMapSaga().HasEnoughEnergy(amount); }
  // Takes all of the amount or nothing.
  void ConsumeEnergy(int amount);
  // Stops at the maximum.
  void AddEnergy(int amount);

  // The island whose map is shown; -1 until one is picked. Not saved.
  int GetCurrentMapSagaIslandId() const { return _currentSelectedMapSagaIslandId; }
  void OnMapSagaIslandSelected(int islandId) { _currentSelectedMapSagaIslandId = islandId; }

  bool IsCurrentMapSagaIslandLevelUnlocked(int islandId, int levelId);
  bool IsCurrentIslandLevelObjectiveCompleted(int islandId, int levelId, std::string_view objectiveId);
  // The ids of the objectives achieved so far.
  std::vector<std::string> GetCurrentIslandLevelResults(int islandId, int levelId);
  // -1 for a locked level.
  int GetCurrentLevelStars(int islandId, int levelId);
  int GetTotalStarsCount() { return GetMapSaga().GetTotalStarsCount(); }
  // Records the result, and tells which region it has opened, if any.
  std::optional<UnlockedRegion> OnMapSagaMissionCompleted(const MapSagaMission& mission, int islandId,
                                                          int levelId);

  MapSagaIsland::Regions& GetIslandRegions(int islandId) { return Island(islandId).IslandRegions(); }
  bool IsRegionUnlocked(int islandId, const std::string& regionId);
  std::vector<std::string> GetUnlockedSpecialAreas() { return GetMapSaga().GetUnlockedSpecialAreas(); }
  std::optional<std::string> TryGetRegionSpecialAreaName(const std::string& regionId);
  bool HasAnyLockedRegionsWithSpecialArea(SpecialArea areaType);
  bool HasUnlockedAllRegions() { return GetMapSaga().HasUnlockedAllRegions(); }

  // The riddle of that region has been answered or closed, and is not asked again.
  void OnRiddleAsked(const std::string& regionId);

  bool AreRuinsDefeated(int islandId, const std::string& ruinsId);
  void OnRuinsDefeated(int islandId, const RuinsInfo& ruins);

  std::string SaveKey() const override { return "MapSaga"; }
  std::optional<std::string> Save(bool forceSave) override;
  void LoadData() override;

 protected:
  void Awake() override;
  void CreateDefault() override { _mapSaga = std::make_unique<MapSaga>(); }

 private:
  MapSagaIsland& Island(int islandId) { return GetMapSaga().GetIsland(islandId); }

  void Init();
  void CreditRestoredEnergy(int amount);
  void OnSkillUpgraded(CombatSkillType skill);
  void UpdateRestoreEnergyTimer();
  void TryRegisterRegionResourcesGenerationTimerEvent();
  void OnRegionResourcesGenerated();

  std::unique_ptr<MapSaga> _mapSaga;
  int _currentSelectedMapSagaIslandId = -1;
};

}  // namespace Brinehold
