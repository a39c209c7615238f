#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"
#include "state/data/mission_objective.h"
#include "state/util/enums.h"
#include "state/util/scene_index.h"

namespace Brinehold {

struct MapSagaIslandRegion;
struct PiratesActivityPreset;
struct RuinsInfo;

// One battle, from its briefing until its result is back with whoever offered it. Never saved.
class IMission {
 public:
  // Called once, as soon as the battle is decided or left, while its scene is still up: it records the
  // result, so that the game dying on a result window or on the way back loses none of it. What it returns
  // runs once the return scene has loaded, to show what came of the battle. So neither may refer to objects
  // of a scene.
  using CompletionCallback = std::function<Engine::Action(IMission&)>;

  virtual ~IMission() = default;

  MissionType GetMissionType() const { return _missionType; }
  const std::string& MainObjectiveId() const { return _mainObjectiveId; }
  // Starts with what earlier attempts achieved; the battle marks the rest.
  ObjectivesMap& Objectives() { return _objectives; }
  const ObjectivesMap& Objectives() const { return _objectives; }
  // False for an objective that the mission does not have.
  bool IsObjectiveAchieved(const std::string& objectiveId) const;
  const CompletionCallback& OnMissionCompleted() const { return _onMissionCompleted; }
  // Rich text.
  const std::string& MissionName() const { return _missionName; }

  // The energy that launching it takes.
  virtual int MissionCost() const = 0;
  virtual int ReturnScene() const = 0;

 protected:
  IMission(MissionType missionType, ObjectivesMap objectives, std::string mainObjectiveId,
           CompletionCallback onMissionCompleted, std::string missionName);

 private:
  MissionType _missionType;
  ObjectivesMap _objectives;
  std::string _mainObjectiveId;
  CompletionCallback _onMissionCompleted;
  std::string _missionName;
};

// A level of the map saga.
class MapSagaMission : public IMission {
 public:
  MapSagaMission(MissionType missionType, ObjectivesMap objectives, std::string mainObjectiveId,
                 CompletionCallback onMissionCompleted, int currentIslandId, int currentLevelId,
                 const MapSagaIslandRegion& regionData);

  int MissionCost() const override { return 1; }
  int ReturnScene() const override { return SceneIndex::MapSaga; }
};

// The ruins of a map-saga island.
class RuinsMission : public IMission {
 public:
  RuinsMission(MissionType missionType, ObjectivesMap objectives, std::string mainObjectiveId,
               CompletionCallback onMissionCompleted, const RuinsInfo& ruinsInfo);

  int MissionCost() const override { return 1; }
  int ReturnScene() const override { return SceneIndex::MapSaga; }
};

// A pirate ship met while exploring.
class PirateShipMission : public IMission {
 public:
  PirateShipMission(ObjectivesMap objectives, std::string mainObjectiveId,
                    const PiratesActivityPreset& piratesActivityPreset,
                    CompletionCallback onMissionCompleted);

  int MissionCost() const override { return 0; }
  int ReturnScene() const override { return SceneIndex::Game; }

  const PiratesActivityPreset& GetPiratesActivityPreset() const { return *_piratesActivityPreset; }
  bool IsMissionCompleted() const;

 private:
  const PiratesActivityPreset* _piratesActivityPreset;
};

}  // namespace Brinehold
