/*
 * Plays levels of a small three-island saga and checks what follows from them: stars, opened
 * levels, regions and islands, the stock that regions build up, and energy that returns with time.
 * The fixture writes its own presets and limits into the catalogue, so the expected numbers can be
 * worked out from its constructor. Time passes in two ways, by moving the wall clock while the
 * game runs or while it is closed, and timer checks then let the service catch up. The last tests
 * build sagas from saved JSON and missions from presets, without playing.
 */
#include "state/services/map_saga_service.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "state/model/mission.h"
#include "state/save/map_saga_dto.h"
#include "state/services/time_watcher.h"
#include "support/test_catalogue.h"
#include "support/test_game.h"

namespace Brinehold {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

constexpr const char* Main = MissionObjective::DefeatAllEnemies;
constexpr const char* Chest = MissionObjective::FindHiddenChest;

// Three levels of two stars each: two in a plantation region, then one in a village region.
MapSagaIslandPreset SmallIsland(const std::string& name, int starsRequired) {
  MapSagaIslandPreset island;
  island.StarsRequiredToUnlock = starsRequired;
  island.Regions = {{name + "_farm", "Sunny", SpecialArea::Plantation, Rarity::Common, {}},
                    {name + "_town", "Windy", SpecialArea::Village, Rarity::Common, {}}};
  // Integer division picks the region: levels 0 and 1 give index 0, the farm, and level 2 gives
  // index 1, the town. The regions must therefore be filled in before this loop.
  for (const int levelId : {0, 1, 2}) {
    island.Levels.push_back({levelId,
                             MissionType::LandBattle,
                             island.Regions[levelId / 2].RegionId,
                             {Main, "", true},
                             {{Chest, "", false}},
                             {}});
  }
  return island;
}

class Saga : public testing::Test {
 protected:
  Saga() {
    // Island "a" is open from the start, "b" needs 5 stars and "c" needs 3, so the order of
    // opening differs from the order in the list. Six stars can be earned on each island.
    Data.MapSagaIslands = {SmallIsland("a", 0), SmallIsland("b", 5), SmallIsland("c", 3)};
    // With only two droppable items left, the tests can name the farm's product, bananas, instead
    // of accepting a random one.
    for (ItemPreset& item : Data.Items) item.IsDroppable = item.ItemId == "bananas" || item.ItemId == "wool";
    GameConstants& constants = Data.Constants;
    constants.MaxEnergy = 5;
    constants.EnergyRestoreInterval = TimeSpan::FromMinutes(30);
    constants.EnergyRestoredInInterval = 1;
    constants.RegionResourceGenerationTimeSpanInterval = TimeSpan::FromHours(2);
    constants.RegionGeneratedResourcesAmount[Rarity::Common] = 3;
    // Not a multiple of the 3 units added per interval, so reaching the cap has to cut a delivery
    // short: 12 + 3 becomes 13.
    constants.MaxAmountOfResourceInSpecialAreaStorage = 13;
  }

  static MapSagaService& Service() { return TestGame::MapSagas(); }
  static SpecialAreaData& Farm() { return Service().GetIslandRegions(0).at("a_farm"); }

  // Reports a finished mission on the first island with the given objectives achieved, whether or
  // not the level is open. The result holds a region only when this very mission opened one.
  std::optional<UnlockedRegion> Play(int levelId, const std::vector<std::string>& achieved) {
    const MapSagaIslandPreset& island = Data.MapSagaIslands[0];
    const MapSagaMission mission(MissionType::LandBattle,
                                 island.Levels[levelId].CreateObjectivesMap(achieved), Main, {}, 0, levelId,
                                 island.Regions[0]);
    return Service().OnMapSagaMissionCompleted(mission, 0, levelId);
  }

  void WinTheFarm() {
    // Level 0 has to come first, since its main objective opens level 1.
    Play(0, {Main});
    Play(1, {Main});
  }

  // The extra 0.1 s per check carries the run past the moment a check falls due, so it does not
  // end exactly on it.
  void RunTimerChecks(int count) { Game.RunSeconds(count * (TimeWatcher::EventsCheckInterval + 0.1)); }

  void Wait(std::chrono::minutes time) {
    Game.Clock.Wall += time;
    RunTimerChecks(1);
  }

  void ReopenAfter(std::chrono::minutes time) {
    // The clock moves while the game is closed, unlike in Wait. The saga is then fetched at once,
    // so a test starts from the loaded state.
    Game.Relaunch([&] { Game.Clock.Wall += time; });
    Service().GetMapSaga();
  }

  // Declared before Game so that the catalogue is constructed first and destroyed last.
  TestCatalogue Data;
  TestGame Game;
};

TEST_F(Saga, OnlyTheMainObjectiveOpensTheNextLevelAndStarsAreNeverLost) {
  // Level 1 is still locked, so the result is ignored and its stars read -1. An open level without
  // stars reads 0.
  Play(1, {Main, Chest});
  EXPECT_EQ(Service().GetCurrentLevelStars(0, 1), -1);

  Play(0, {Chest});
  EXPECT_FALSE(Service().IsCurrentMapSagaIslandLevelUnlocked(0, 1));

  // Results add up over several plays: the chest from before is kept, the repeated main objective
  // counts once, and the play that achieved nothing takes nothing away.
  Play(0, {Main});
  Play(0, {Main});
  Play(0, {});
  EXPECT_THAT(Service().GetCurrentIslandLevelResults(0, 0), ElementsAre(Chest, Main));
  EXPECT_EQ(Service().GetCurrentLevelStars(0, 1), 0);

  Play(1, {Main});
  EXPECT_FALSE(Service().GetMapSaga().HasCompletedAllLevels(0));
  Play(2, {Main});
  EXPECT_TRUE(Service().GetMapSaga().HasCompletedAllLevels(0));
  // The island has levels 0 to 2, so finishing the last one must not report a fourth as open.
  EXPECT_FALSE(Service().IsCurrentMapSagaIslandLevelUnlocked(0, 3));
}

TEST_F(Saga, IslandsOpenByStarsInAnyOrder) {
  const auto unlocked = [] {
    std::string ids;
    for (const MapSagaIsland& island : Service().GetMapSaga().Islands()) {
      if (island.IsUnlocked()) ids += std::to_string(island.IslandId());
    }
    return ids;
  };
  // The total goes 2, 3, 5. At 3 stars the third island opens while the second, which needs 5,
  // stays locked.
  Play(0, {Main, Chest});
  EXPECT_EQ(unlocked(), "0");
  Play(1, {Main});
  EXPECT_EQ(unlocked(), "02");
  Play(2, {Main, Chest});
  EXPECT_EQ(unlocked(), "012");
}

TEST_F(Saga, ARegionOpensOnceWithItsLastLevel) {
  EXPECT_FALSE(Play(0, {Main}));
  EXPECT_EQ(Service().TryGetRegionSpecialAreaName("a_farm"), std::nullopt);

  const std::optional<UnlockedRegion> region = Play(1, {Main});
  ASSERT_TRUE(region);
  EXPECT_EQ(region->RegionId, "a_farm");
  EXPECT_EQ(Service().TryGetRegionSpecialAreaName("a_farm"), "Sunny Plantation");
  EXPECT_THAT(Service().GetUnlockedSpecialAreas(), ElementsAre("a_farm"));
  // A region has its first 3 units as soon as it opens, without waiting for an interval.
  EXPECT_THAT(Farm().GeneratedResources(), ElementsAre(Pair("bananas", 3)));
  // The replay earns a new star, yet the region is already open and must not be announced again.
  EXPECT_FALSE(Play(1, {Main, Chest}));
  EXPECT_TRUE(Service().HasAnyLockedRegionsWithSpecialArea(SpecialArea::Plantation))
      << "the locked islands count";
}

TEST_F(Saga, ARegionsRiddleWaitsInTheSaveUntilItIsAnswered) {
  const auto unasked = [] { return Service().GetMapSaga().GetIsland(0).UnaskedRiddles(); };
  WinTheFarm();
  Game.WaitForSave();
  Game.KillAndRelaunch();
  EXPECT_THAT(unasked(), ElementsAre("a_farm"));

  Service().OnRiddleAsked("a_farm");
  // Without the dirty flag the answer would not be saved, and the riddle would return after the
  // kill.
  EXPECT_TRUE(Service().IsDirty());
  Game.WaitForSave();
  Game.KillAndRelaunch();
  EXPECT_THAT(unasked(), IsEmpty());
}

TEST_F(Saga, StockCatchesUpOneIntervalAtEachCheckAndStopsAtItsCap) {
  WinTheFarm();
  // Seven hours hold three whole intervals of 2 hours. The first check pays one of them, 3 + 3 =
  // 6, and the next four checks pay only the two that are left, giving 12.
  ReopenAfter(7h);
  RunTimerChecks(1);
  EXPECT_THAT(Farm().GeneratedResources(), ElementsAre(Pair("bananas", 6)));
  RunTimerChecks(4);
  EXPECT_THAT(Farm().GeneratedResources(), ElementsAre(Pair("bananas", 12)));
  // Completes the fourth interval at 8 hours, so the half interval left over from the closed time
  // was not lost.
  Wait(1h);
  EXPECT_THAT(Farm().GeneratedResources(), ElementsAre(Pair("bananas", 13)));
  EXPECT_THAT(Service().GetIslandRegions(0).at("a_town").GeneratedResources(), IsEmpty());

  Farm().RemoveResource("bananas", 10);
  EXPECT_EQ(Farm().GetGeneratedResources().at(0).Quantity(), 3);
  // Taking the last units removes the entry itself, so no item with quantity 0 is listed.
  Farm().RemoveResource("bananas", 3);
  EXPECT_THAT(Farm().GetGeneratedResources(), IsEmpty());
}

TEST_F(Saga, TheFreeResourceIsReadyAtOnceAndThenStartsItsWait) {
  WinTheFarm();
  EXPECT_LT(Farm().NextFreeResourcesGenerationDate(), DateTime::Now());
  Farm().GiveFreeResource();
  EXPECT_EQ(Game.Ships().GetCargoItemQuantity("bananas"), 1);
  EXPECT_EQ(Farm().GeneratedFreeResourceId(), "bananas");
  EXPECT_EQ(Farm().NextFreeResourcesGenerationDate() - DateTime::Now(),
            Data.Constants.SpecialAreaFreeResourceGenerationTimeSpanInterval);
}

TEST_F(Saga, EnergyReturnsOnTheScheduleOfTheFirstSpending) {
  std::vector<std::pair<int, bool>> changes;
  Service().GetMapSaga().OnEnergyChanged.Subscribe(
      Game, [&](int energy, bool isFull) { changes.emplace_back(energy, isFull); });
  Service().SetIsDirty(false);
  // Spending more than the 5 available, spending a negative amount and adding to a full bar are
  // all refused: they leave the record clean and raise no event.
  Service().ConsumeEnergy(6);
  Service().ConsumeEnergy(-1);
  Service().AddEnergy(1);
  EXPECT_FALSE(Service().IsDirty());

  Service().ConsumeEnergy(1);
  EXPECT_TRUE(Service().IsDirty());
  // The first spending starts the 30 minutes. The second, 20 minutes later, does not restart them,
  // so one unit returns after 10 more: 5, 4, 2, 3.
  Wait(20min);
  Service().ConsumeEnergy(2);
  Wait(10min);
  // The sum must be limited without overflowing: 3 plus the largest int has to end at 5.
  Service().AddEnergy(std::numeric_limits<int>::max());
  EXPECT_THAT(changes, ElementsAre(Pair(4, false), Pair(2, false), Pair(3, false), Pair(5, true)));

  Wait(20min);
  Service().ConsumeEnergy(1);
  // The old schedule would have paid again at minute 60. Now at minute 70 nothing has returned,
  // because the spending at minute 50 began a new wait that ends at minute 80.
  Wait(20min);
  EXPECT_EQ(Service().GetCurrentEnergy(), 4) << "a full bar ends the old schedule";
}

TEST_F(Saga, OnlyWholeIntervalsSinceEnergyWentMissingCountWhileClosed) {
  Service().GetMapSaga();
  // These hours pass with a full bar and must not count towards the energy spent next.
  Wait(10h);
  Service().ConsumeEnergy(4);

  // Closed time adds up across launches. 25 minutes restore nothing, but with the next 70 they
  // make 95, three intervals, so 1 becomes 4. The 5 minutes left and 10 more are too few. A clock
  // turned back takes nothing away, and a whole year still stops at 5.
  const struct {
    std::chrono::minutes closedFor;
    int energy;
  } launches[] = {{25min, 1}, {70min, 4}, {10min, 4}, {-48h, 4}, {24h * 365, 5}};
  for (const auto& launch : launches) {
    ReopenAfter(launch.closedFor);
    EXPECT_EQ(Service().GetCurrentEnergy(), launch.energy) << launch.closedFor.count();
  }
}

TEST_F(Saga, TheEnergySkillFillsTheLargerBar) {
  Service().ConsumeEnergy(4);
  Game.Crews().GetCrew().GetCaptainSkills().CombatSkills.at(CombatSkillType::EnergyBoost).UpgradeSkill();
  EXPECT_GT(Service().GetCurrentEnergy(), 5);
  EXPECT_TRUE(Service().GetMapSaga().HasMaxEnergy());
}

TEST_F(Saga, TheRecordKeepsItsFileFormat) {
  // Catalogue islands absent from a save are added on loading, so the others must go or they would
  // appear in the output.
  Data.MapSagaIslands.resize(1);
  // The texts are compared whole, so key names, their order and the fields left out for a locked
  // region are all part of the format. "is_unlcked" must stay spelled this way, or regions in
  // existing saves would not be read as open.
  const std::string json =
      R"({"energy":2,"last_energy_restore_date":"2026-06-01T12:00:00+02:00","islands":[{"id":0,)"
      R"("is_unlocked":true,"level_results":{"0":["find_hidden_chest","defeat_all_enemies"],"1":[]},)"
      R"("island_regions":{"a_farm":{"special_area_type":0,"area_rarity":0,)"
      R"("next_free_resources_generation_date":"0001-01-01T00:00:00","is_unlcked":true,)"
      R"("generated_resources":{"bananas":4},"generated_free_resource_id":"bananas"},)"
      R"("a_town":{"special_area_type":1,"area_rarity":0,)"
      R"("next_free_resources_generation_date":"0001-01-01T00:00:00","is_unlcked":false}},)"
      R"("defeated_ruins":["well"]}],"next_region_resources_generation_date":"0001-01-01T00:00:00",)"
      R"("save_version":"v1.5"})";
  EXPECT_EQ(ToJson(MapSagaDTO(MapSaga(*FromJson<MapSagaDTO>(json)), "v1.5")), json);
}

TEST_F(Saga, WhatTheCatalogueNoLongerHasCostsOnlyItsOwnEntry) {
  // Mixes entries the catalogue knows with ones it does not. Each unknown one is to be logged once
  // and dropped while its neighbours survive, and "A_FARM" has to find "a_farm" despite its case.
  MapSaga saga(*FromJson<MapSagaDTO>(R"({"energy":2,"islands":[{"id":9},{"id":0,"is_unlocked":true,
      "level_results":{"0":["defeat_all_enemies","tame_kraken"],"1":[],"7":["defeat_all_enemies"]},
      "island_regions":{"atlantis":{},"A_FARM":{"is_unlcked":true,
        "generated_resources":{"moonbeam":2,"bananas":4},"generated_free_resource_id":"stardust"}}}]})"));

  for (const char* lost : {"island 9", "tame_kraken", "level 7", "atlantis", "moonbeam", "stardust"}) {
    EXPECT_EQ(Game.Logged.Take(lost), 1) << lost;
  }
  EXPECT_EQ(saga.Energy(), 2);
  EXPECT_EQ(saga.Islands().size(), 3u);
  // Only the main objective of level 0 counts. The unknown objective and the unknown level bring
  // no stars.
  EXPECT_EQ(saga.GetTotalStarsCount(), 1);
  const SpecialAreaData& farm = saga.GetIsland(0).IslandRegions().at("a_farm");
  EXPECT_THAT(farm.GeneratedResources(), ElementsAre(Pair("bananas", 4)));
  // The unknown free resource is replaced by one that the farm can give, not left empty.
  EXPECT_EQ(farm.GeneratedFreeResourceId(), "bananas");
  // Level 1 must be won first to open level 2, the only level of the town.
  saga.OnMissionCompleted(0, 1, {{Main, true}});
  EXPECT_TRUE(saga.OnMissionCompleted(0, 2, {{Main, true}}).Region) << "the region missing from the save";
}

TEST_F(Saga, MissionsAreTitledAndStartFromEarlierResults) {
  const MapSagaIslandPreset& island = Data.MapSagaIslands[0];
  const MapSagaMission level(MissionType::LandBattle, island.Levels[2].CreateObjectivesMap({Chest}), Main, {},
                             0, 2, island.Regions[1]);
  // Island 0 and level 2 are shown counting from one, hence "1 - 3".
  EXPECT_EQ(level.MissionName(), "Mission 1 - 3\n<size=65%>Region Windy</size>");
  EXPECT_THAT(level.Objectives(), ElementsAre(Pair(Main, false), Pair(Chest, true)));

  const PiratesActivityPreset& pirates = Data.Activities.Pirates.begin()->second;
  PirateShipMission fight(pirates.CreateObjectivesMap(), Main, pirates, {});
  EXPECT_THAT(fight.MissionName(), testing::EndsWith("\n<color=#FFCD34><size=75%>Pirates</size></color>"));
  EXPECT_FALSE(fight.IsMissionCompleted());
  // The mission reads its completion from the objectives map, so changing the main entry in place
  // is enough.
  fight.Objectives().at(Main) = true;
  EXPECT_TRUE(fight.IsMissionCompleted());
}

}  // namespace
}  // namespace Brinehold
