/*
 * Reads the islands of the saga in order, each with its regions, levels and ruins, and checks that
 * they fit together. ReadMapSaga carries the star total and the used ids from island to island.
 * Within an island the regions come before the levels, which refer to them, and objectives come
 * before enemies, because they decide whether there is a boss. Items must be loaded first, for the
 * goods of the regions and the rewards of the ruins.
 */
#include <algorithm>

#include "state/data/loading/readers.h"
#include "state/util/constants.h"
#include "state/util/text_extensions.h"

namespace Brinehold::Readers {
namespace {

// A region's id is also a quest destination, and the ids of ruins are saved: both are unique in the saga.
struct SagaIds {
  UniqueIds Regions;
  UniqueIds Ruins;
};

// Defeating all enemies suits any mission, the other three objectives only a land battle. An id
// that is none of the four gives false, so this also catches misspelt ones.
bool CanBeAchieved(const std::string& objectiveId, MissionType missionType) {
  if (objectiveId == MissionObjective::DefeatAllEnemies) return true;
  return missionType == MissionType::LandBattle &&
         (objectiveId == MissionObjective::DestroyMainTarget || objectiveId == MissionObjective::DefeatBoss ||
          objectiveId == MissionObjective::FindHiddenChest);
}

MapSagaIslandRegionStory ReadStory(const DataNode& node) {
  constexpr int AnswerCount = MapSagaIslandRegionStory::AnswerCount;
  MapSagaIslandRegionStory story;
  story.Story = node["text"].Text();
  story.QuizData = node["answers"].List(&DataNode::Picture);
  node["answers"].Require(story.QuizData.size() == AnswerCount,
                          "must hold " + std::to_string(AnswerCount) + " pictures");
  // Answers are counted from 0, so the last one is AnswerCount - 1.
  story.QuizCorrectAnswerId = node["correct_answer"].Int(0, AnswerCount - 1);
  story.RewardBonus = node["reward_bonus"].Float();
  return story;
}

MapSagaIslandRegion ReadRegion(const DataNode& node, UniqueIds& ids, const Catalogue& catalogue) {
  MapSagaIslandRegion region;
  region.RegionId = ids.Read(node["id"]);
  // UniqueIds knows only the regions read so far, so these two destinations are compared
  // separately, also without regard to case.
  for (const std::string_view taken : {Constants::ArchipelagoId, Constants::BayId}) {
    node["id"].Require(!TextExtensions::EqualsIgnoreCase(region.RegionId, taken),
                       "is the id of another destination");
  }
  region.RegionName = node["name"].Text();
  region.SpecialAreaInRegion = node["special_area"].Enum<SpecialArea>();
  region.RegionRarity = node["rarity"].Enum<Rarity>();
  // Counts droppable goods of this area up to the region's rarity. If all its goods are rarer than
  // that, the region is refused.
  node["rarity"].Require(CountProduce(catalogue, region.SpecialAreaInRegion, region.RegionRarity) > 0,
                         "leaves the area no goods to produce");
  region.Story = ReadStory(node["story"]);
  return region;
}

LandMissionEnemiesData ReadEnemies(const DataNode& node, const std::vector<MissionObjective>& objectives) {
  LandMissionEnemiesData enemies;
  enemies.EnemiesDifficulty = node["difficulty"].Enum<MissionDifficulty>();
  // Taken from the objectives and not from a field of its own, so the two cannot disagree. Without
  // that objective, boss_difficulty stays unread.
  enemies.HasBoss = std::any_of(objectives.begin(), objectives.end(), [](const MissionObjective& objective) {
    return objective.ObjectiveId == MissionObjective::DefeatBoss;
  });
  if (enemies.HasBoss) enemies.BossDifficulty = node["boss_difficulty"].Enum<MissionDifficulty>();

  // The classes share one budget. Were MaxUnits 6, then 4 archers would leave 2, and 3 scouts
  // would fail. Once nothing is left, any further class fails, because its least amount is 1.
  int placesLeft = LandMissionEnemiesData::MaxUnits;
  for (const DataNode& units : node["units"].Fields()) {
    const auto unitClass = units.Key<CharacterClassType>();
    // None is a valid name in the enumeration, so Key accepts it and it has to be refused here.
    units.Require(unitClass != CharacterClassType::None, "must be a class that fights");
    enemies.UnitsAmount[unitClass] = units.Int(1, placesLeft);
    placesLeft -= enemies.UnitsAmount[unitClass];
  }
  return enemies;
}

MapSagaLevelData ReadLevel(const DataNode& node, const MapSagaIslandPreset& island) {
  MapSagaLevelData level;
  // The id is the level's position on its island, from 0. This works because ReadIsland adds a
  // level only after it has been read; reordering levels in the data changes their ids.
  level.LevelId = static_cast<int32_t>(island.Levels.size());
  level.MissionType = node["type"].Enum<MissionType>();
  const MapSagaIslandRegion* region = island.FindRegion(node["region"].Text());
  node["region"].Require(region != nullptr, "is not a region of this island");
  // Copied from the region that was found and not from the level's text, so the exact comparison
  // in ReadIsland holds.
  level.RegionId = region->RegionId;

  // Shared by main and side objectives, so a level cannot ask for the same thing twice.
  UniqueIds objectiveIds;
  const auto readObjective = [&](const DataNode& objective, bool isMain) {
    objectiveIds.Read(objective["id"]);
    return ReadObjective(objective, level.MissionType, isMain);
  };
  level.MainObjective = readObjective(node["main_objective"], /*isMain=*/true);
  if (const auto sides = node.Find("side_objectives")) {
    // An empty list is allowed here, the same as no field at all.
    for (const DataNode& side : sides->ElementsOrNone()) {
      level.SideObjectives.push_back(readObjective(side, /*isMain=*/false));
    }
  }

  if (level.IsLandMission()) level.EnemiesData = ReadEnemies(node["enemies"], level.GetMissionObjectives());
  return level;
}

RuinsInfo ReadRuins(const DataNode& node, UniqueIds& ids, const Catalogue& catalogue) {
  RuinsInfo ruins;
  ruins.RuinsId = ids.Read(node["id"]);
  ruins.RuinsName = node["name"].Text();
  ruins.ViewReference = node["view"].Model();
  ruins.MainObjective = ReadObjective(node["main_objective"], RuinsInfo::MissionType, /*isMain=*/true);
  ruins.Rewards = ReadRewards(node["rewards"], catalogue);
  // Needs MainObjective to be set, as GetMissionObjectives tells ReadEnemies whether a boss is
  // there.
  ruins.EnemiesData = ReadEnemies(node["enemies"], ruins.GetMissionObjectives());
  return ruins;
}

MapSagaIslandPreset ReadIsland(const DataNode& node, int starsBefore, SagaIds& ids,
                               const Catalogue& catalogue) {
  MapSagaIslandPreset island;
  island.IslandName = node["name"].Text();
  island.StarsRequiredToUnlock = node["stars_required"].Int(0, starsBefore);
  island.MapSagaViewReference = node["view"].Model();
  island.Regions = node["regions"].List(
      [&](const DataNode& region) { return ReadRegion(region, ids.Regions, catalogue); });
  // Each level is added before the next is read, and finds its region among those stored just
  // above.
  for (const DataNode& level : node["levels"].Elements()) island.Levels.push_back(ReadLevel(level, island));

  // The reverse of the check in ReadLevel: there a level needs a region, here a region needs a
  // level.
  for (const MapSagaIslandRegion& region : island.Regions) {
    const auto isInRegion = [&](const MapSagaLevelData& level) { return level.RegionId == region.RegionId; };
    node["levels"].Require(std::any_of(island.Levels.begin(), island.Levels.end(), isInRegion),
                           "has none in the region \"" + region.RegionId + "\"");
  }
  island.Ruins = ReadRuins(node["ruins"], ids.Ruins, catalogue);
  return island;
}

}  // namespace

MissionObjective ReadObjective(const DataNode& node, MissionType missionType, bool isMain) {
  MissionObjective objective{node["id"].Text(), node["description"].Text(), isMain};
  node["id"].Require(CanBeAchieved(objective.ObjectiveId, missionType),
                     "cannot be achieved in a " + Enums::GetEnumName(missionType));
  return objective;
}

void ReadMapSaga(const DataNode& root, Catalogue& catalogue) {
  SagaIds ids;
  // An island may ask only for stars that the islands before it can give.
  int starsBefore = 0;
  catalogue.MapSagaIslands = root.List([&](const DataNode& node) {
    MapSagaIslandPreset island = ReadIsland(node, starsBefore, ids, catalogue);
    // Added after the island is read, so its own stars never count towards unlocking it. The first
    // island can only ask for 0; if it gives 9, the second may ask for 0 to 9.
    for (const MapSagaLevelData& level : island.Levels) starsBefore += level.TotalStars();
    return island;
  });
}

}  // namespace Brinehold::Readers
