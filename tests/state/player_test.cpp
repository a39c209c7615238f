/*
 * Checks how the player's experience, money, location and saved record behave. The level formula
 * is tested alone on fixed numbers; the other tests share a fixture with a running game and reach
 * the player through Players(). Events are collected in vectors, so a missing, doubled or needless
 * report shows. The saving tests depend on the order of launch, save and pause.
 */
#include <gmock/gmock.h>

#include "state/model/experience.h"
#include "state/save/player_dto.h"
#include "support/test_game.h"

namespace Brinehold {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

// Level n begins at 50 * n * n: 200 for 2, 450 for 3, 6050 for 11. Level 1 is the exception: it
// begins at 0 and takes negative experience too.
TEST(Experience, LevelsBeginAtFiftyTimesTheirSquare) {
  const struct {
    int64_t experience;
    int level;
    int64_t begins, ends;
  } cases[] = {
      {-10, 1, 0, 200}, {199, 1, 0, 200}, {200, 2, 200, 450}, {449, 2, 200, 450}, {5000, 10, 5000, 6050}};
  for (const auto& c : cases) {
    const LevelData data = ExperienceSystemHelper::GetLevelData(c.experience);
    EXPECT_EQ(std::tie(data.Level, data.LevelMinExperience, data.LevelMaxExperience),
              std::tie(c.level, c.begins, c.ends))
        << c.experience;
  }
}

struct PlayerState : testing::Test, TestGame {};

TEST_F(PlayerState, AJumpOfLevelsIsReportedOnceAndStopsAtTheHighest) {
  const int highest = CommonGameAssets::GetGameConstants().PlayerMaxLevel;
  std::vector<std::pair<int, int>> levelUps;
  Player& player = Players().GetPlayer();
  player.OnLevelUp.Subscribe(*this, [&](int from, int to) { levelUps.emplace_back(from, to); });

  // 199 stays in level 1; 251 more make exactly 450, where level 3 begins, so level 2 is passed
  // without a report of its own. Once the highest level is reached, the last 5 are not even added
  // to the experience.
  for (const int64_t experience : {199, 251, 1'000'000'000, 5}) Players().AddExperience(experience);
  EXPECT_THAT(levelUps, ElementsAre(Pair(1, 3), Pair(3, highest)));
  EXPECT_EQ(player.CurrentExperience(), 1'000'000'450);
}

TEST_F(PlayerState, MoneyIsSpentWholeOrNotAtAllAndOnlyChangesAreReported) {
  const int64_t start = Gold();
  std::vector<int64_t> reported;
  Players()
      .GetCurrency(CurrencyType::Gold)
      ->OnCurrencyAmountChanged.Subscribe(*this,
                                          [&](const Currency& gold) { reported.push_back(gold.Amount()); });

  // One more than the player has, so nothing is taken and nothing reported.
  Players().SpendCurrency(CurrencyType::Gold, start + 1);
  // The zero and the gems leave the gold as it is; just the 5 is reported.
  Players().AddCurrencies({{CurrencyType::Gold, 0}, {CurrencyType::Gems, 3}, {CurrencyType::Gold, 5}});
  Players().SpendCurrency(CurrencyType::Gold, start + 5);
  EXPECT_THAT(reported, ElementsAre(start + 5, 0));
}

// Older records lack the date of the last location and the first voyage's rewards, and are written again as
// they were read.
TEST_F(PlayerState, TheRecordKeepsItsFormat) {
  // The gold exceeds 32 bits, and the stored level stays 3 although 9000 experience lies past
  // 8450, where level 13 begins.
  const std::string head =
      R"({"username":"Player1b4e28ba","user_id":"1b4e28ba-2fa1-41d2-883f-0016d3cca427","current_level":3,)"
      R"("current_experience":9000,"current_avatar_id":"","currencies":{"Gold":5000000000},)"
      R"("was_during_car_mode_exploration":true,"last_location":{"latitude":-33.5,"longitude":151.0},)";
  const std::string tail = R"("quit_date":"2026-05-31T22:15:03.1234567+10:00",)";
  for (const std::string& record : {head + tail + R"("save_version":"v1.5"})",
                                    head + R"("last_location_date":"2026-05-31T21:40:00+10:00",)" + tail +
                                        R"("first_voyage_rewards":2,"save_version":"v1.5"})"}) {
    Relaunch([&] { WriteSave("Player", record); });
    WaitForSave();
    EXPECT_EQ(Players().Save(false), record);
  }

  // The record has no entry for gems, so even an amount of 0 is not covered. This call and the
  // next log one line between them.
  EXPECT_FALSE(Players().HasEnoughCurrency(CurrencyType::Gems, 0));
  EXPECT_EQ(Players().GetCurrency(CurrencyType::Gems), nullptr);
  EXPECT_EQ(Logged.Take("Missing currency of type Gems"), 1);
}

TEST_F(PlayerState, TheLocationWaitsForThePauseWhichStampsTheDateAndTheMode) {
  WaitForSave();
  // Neither a first location nor the empty avatar marks the record as changed, so the stored file
  // still has the default quit date.
  Players().SetUserLastLocation({48.5, 2.25});
  Players().ChangeAvatar("");
  EXPECT_FALSE(Players().IsDirty());
  EXPECT_THAT(ReadSave("Player"), HasSubstr(R"("quit_date":"0001-01-01T00:00:00")"));

  // Car mode has to be on before the pause, because the pause stores whether it was.
  Explorations().StartExploration(ExplorationMode::CarMode);
  Engine::World::Current().SetPaused(true);
  const PlayerDTO saved = *FromJson<PlayerDTO>(ReadSave("Player"));
  EXPECT_EQ(Coordinate(saved.lastLocation), Coordinate(48.5, 2.25));
  EXPECT_EQ(saved.quitDate, DateTime::Now());
  EXPECT_TRUE(saved.wasDuringCarModeExploration);

  // From such a stamp the next launch measures a drive, so a new place is saved soon, and outlives a kill.
  Engine::World::Current().SetPaused(false);
  Players().SetUserLastLocation({48.75, 2.25});
  EXPECT_TRUE(Players().IsDirty());
}

}  // namespace
}  // namespace Brinehold
