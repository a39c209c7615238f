/*
 * Compares what the services would save before and after the game is closed and opened again.
 * Records() takes a snapshot of the JSON under each save key, and the tests hold two snapshots, or
 * a snapshot and a fixed text, against each other. The JSON texts are exact: key order, number
 * format and left-out keys all count. Files live in the TestGame, so a relaunch reads what the
 * previous run wrote or what the test put there in between.
 */
#include <gmock/gmock.h>

#include <map>

#include "support/seasoned_player.h"
#include "support/test_catalogue.h"

namespace Brinehold {
namespace {

// Every record, as the models would write it now.
std::map<std::string, std::string> Records() {
  std::map<std::string, std::string> records;
  for (SaveableService* service : AllSavedServices()) {
    // A service that gives no record yet is loaded first. If it still has none after that, value()
    // throws and the test fails there.
    if (!service->Save(false)) service->LoadData();
    records[service->SaveKey()] = service->Save(false).value();
  }
  return records;
}

TEST(SavedGame, AllSevenRecordsSurviveAKillAfterTheNextSaveAndAQuitBeforeIt) {
  TestGame game;
  const auto fresh = Records();
  game.WaitForSave();
  SeasonPlayer(3);
  const auto seasoned = Records();
  ASSERT_EQ(seasoned.size(), 7u);
  // Guards the comparisons below: a record that SeasonPlayer left unchanged would survive a
  // relaunch even if it were never written.
  for (const auto& [key, record] : seasoned) EXPECT_NE(record, fresh.at(key)) << key;

  game.WaitForSave();
  // Quitting may write as well, but the kill puts the files back as they were before it, so only
  // the periodic save above can have kept the progress.
  game.KillAndRelaunch();
  EXPECT_EQ(Records(), seasoned);

  // No periodic save is awaited after these changes, so this time the quit has to write them.
  game.Ships().GetShip().DecreaseAmmo(1);
  game.Explorations().GetExploration().AnchorLocations()[0]->ChangeLocationName("Renamed");
  // Called before the snapshot so that whatever quitting changes in the player's record is already
  // in atQuit. Otherwise the two sides could differ without any loss.
  game.Players().GetPlayer().OnQuit(std::nullopt);  // As the quit is about to.
  const auto atQuit = Records();
  game.Relaunch();
  EXPECT_EQ(Records(), atQuit);
}

TEST(SavedGame, AnIdleGameWritesNothing) {
  TestGame game;
  SeasonPlayer(3);
  game.WaitForSave();
  // Reset only after a save has gone by, so that the writes for the seasoned player are not
  // counted against the idle time.
  game.Files.WriteCount = 0;
  game.RunSeconds(20);
  EXPECT_EQ(game.Files.WriteCount, 0);
}

// The players' files look like these, so a change here needs a new save version.
constexpr char ShipRecord[] =
    R"({"passengers":[{"passenger_id":"g1","name":"Ada","rarity":2,"destination_id":"bay","avatar_id":"fisher"},)"
    R"({"passenger_id":"g2","name":"Ben","rarity":0,"avatar_id":"fisher"}],"cargo":{"cargo_slots":[{"items":[)"
    R"({"item_preset_id":"rope","item_value":8,"sell_price_factor":1.0},)"
    R"({"item_preset_id":"rope","item_value":9,"sell_price_factor":0.1}]}]},)"
    R"("current_ship_id":"sloop","owned_ships":["sloop"],"stats":{"sloop":{)"
    R"("Cargo":{"current_level":3,"current_rarity":1},"Cabins":{"current_level":0,"current_rarity":0},)"
    R"("Sails":{"current_level":1,"current_rarity":0},"Oars":{"current_level":0,"current_rarity":0},)"
    R"("Cannons":{"current_level":2,"current_rarity":0},"Defense":{"current_level":0,"current_rarity":0},)"
    R"("Ammo":{"current_level":0,"current_rarity":0}}},)"
    R"("current_ammo_amount":0,"ship_body_color":"#112233FF","save_version":"v1.5"})";

// Holds entries with and without their optional keys. The second task of the rescue has no
// target_id and no cooldown date, and the gold reward has no item_preset_id, so none of these may
// appear as empty values when written back. Key spellings are part of the format too.
constexpr char QuestsRecord[] =
    R"({"deliver_goods_quests":[{"quest_id":"q0","quest_giver_id":"g0","quest_giver_name":"Dirk",)"
    R"("quest_giver_avatar_id":"fisher","quest_giver_rarity":0,"task_order":1,)"
    R"("tasks":[{"key":"","progress":2.0,"progress_target":5.0,"target_id":"rope","status":1}],)"
    R"("rewards":[],"quest_preset_id":"deliver_new_home"}],)"
    R"("quests":[{"quest_id":"q2","quest_giver_id":"g2","quest_giver_name":"Ben","quest_giver_avatar_id":"fisher",)"
    R"("quest_giver_rarity":3,"task_order":0,"tasks":[{"key":"rescue","progress":0.0,"progress_target":1.0,)"
    R"("target_id":"anne_bonny","status":1,"completition_cooldown_date":"2026-06-01T13:00:00.5+02:00"},)"
    R"({"key":"destination","progress":0.0,"progress_target":1.0,"status":0}],)"
    R"("rewards":[{"reward_type":0,"amount":90},{"reward_type":3,"amount":2,"item_preset_id":"iron"}],)"
    R"("quest_preset_id":"rescue_heir","quest_description_id":1}],"save_version":"v1.5"})";

// An unset date is year 1 without an offset, while real dates carry theirs. A request for 0
// bananas stays in the list, and wool stays ahead of bananas, so sorting the requests by name
// would break the match.
constexpr char ExplorationRecord[] =
    R"({"island_locations":[{"island_id":"17","location_name":"Gull Rock","island_preset_id":"fort",)"
    R"("next_visit_date":"0001-01-01T00:00:00","merchant_requests":{"wool":2,"bananas":0},)"
    R"("merchant_requests_refresh_date_time":"2026-06-02T00:00:00+02:00"}],)"
    R"("car_exploration_random_activities":{"Survivor":2,"FloatingChest":1},"car_exploration_islands":["17"],)"
    R"("anchor_locations":[{"anchor_id":"a","anchor_name":"Home","location":{"latitude":50.1,"longitude":20.0},)"
    R"("next_visit_date":"2026-06-01T15:00:00+02:00","merchant_requests":{"honey":3},)"
    R"("merchant_requests_refresh_date_time":"2026-06-03T00:00:00+02:00"}],)"
    R"("bay_unlock_date_time":"2026-06-01T14:30:00+02:00","bay_activity_end_date_time":"0001-01-01T00:00:00",)"
    R"("bay_merchant_requests":{"coffee":4},"bay_merchant_requests_refresh_date_time":"2026-06-04T00:00:00+02:00",)"
    R"("save_version":"v1.5"})";

TEST(SavedGame, TheVoyagesRecordsAreWrittenBackToTheLetter) {
  const std::map<std::string, std::string> saves = {
      {"Ship", ShipRecord}, {"Quests", QuestsRecord}, {"Exploration", ExplorationRecord}};
  // Declared before the game, which keeps pointers into it. The ship record has stats for one
  // ship, and the catalogue is cut down to one to match.
  TestCatalogue data;
  data.Ships.resize(1);
  TestGame game;
  // The saves are written between the quit and the launch. Earlier, the quit could overwrite them;
  // later, the services would have started without them.
  game.Relaunch([&] {
    for (const auto& [key, json] : saves) game.WriteSave(key, json);
  });
  const auto records = Records();
  for (const auto& [key, json] : saves) EXPECT_EQ(records.at(key), json);
}

TEST(SavedGame, ANewPlayersEmptyListsAreLeftOut) {
  TestGame game;
  const auto records = Records();
  EXPECT_EQ(records.at("Quests"), R"({"save_version":"v1.5"})");
  // In a full record the passengers come before the cargo, so this start shows that their empty
  // list is left out, whereas the empty cargo_slots is still written.
  EXPECT_THAT(records.at("Ship"), testing::StartsWith(R"({"cargo":{"cargo_slots":[]},)"));
  // The island, activity and anchor entries would all stand before this date if they were written.
  EXPECT_THAT(records.at("Exploration"),
              testing::StartsWith(R"({"bay_unlock_date_time":"0001-01-01T00:00:00",)"));
}

}  // namespace
}  // namespace Brinehold
