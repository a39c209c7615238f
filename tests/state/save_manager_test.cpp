/*
 * Runs a SaveManager with one small service on test files, preferences and clocks, and checks when
 * records are written, which ones are read and what becomes of the rest. The fixture stores the
 * matching version and then launches both objects; a relaunch swaps the file in between two runs.
 * Stored text is encrypted, so the tests read it through DESCrypto. The last tests check that
 * cipher alone.
 */
#include "state/save/save_manager.h"

#include <gmock/gmock.h>

#include "state/save/des_crypto.h"
#include "state/services/monetization_service.h"
#include "support/test_world.h"

namespace Brinehold {
namespace {

using namespace Engine;
using namespace std::chrono_literals;
using testing::HasSubstr;

constexpr char Path[] = "Save/Monetization.json";

// The save system with the simplest of the services.
struct Saving : testing::Test, TestWorld {
  Saving() {
    // Has to come before the launch, which deletes the saves when the stored version differs from
    // its own.
    Preferences.SetString(SaveManager::SaveCompatibilityKey, "v1.5");
    Launch();
  }

  void Launch() {
    Spawn<SaveManager>();
    Service = Spawn<MonetizationService>();
  }

  // The files are set after Restart, so that nothing the old run wrote remains, and before Launch,
  // so that the new run finds them.
  void RelaunchWith(const std::string& fileContent) {
    Restart();
    Files.Contents = {{Path, fileContent}};
    Launch();
  }

  std::string Saved() { return DESCrypto::Decrypt(Files.Contents[Path]); }

  Ref<MonetizationService> Service;
};

TEST_F(Saving, WritesWhatChangedEveryThreeSecondsAndNothingWhenIdle) {
  RunSeconds(4);
  EXPECT_EQ(Files.WriteCount, 0) << "a service that was never used has no file";

  Service->SetShipAmmoLastAdWatchTime(*DateTime::Parse("2026-06-01T12:00:04Z"));
  Service->OnSingleEventSent("first_launch");
  Service->OnSingleEventSent("first_launch");
  // A wall clock set back by a day must not hold up the save, so the interval cannot rest on it.
  Clock.Wall -= 24h;
  // With the four seconds above this makes 5.5, just short of the second save time at 6.
  RunSeconds(1.5);
  EXPECT_EQ(Files.WriteCount, 0);
  RunSeconds(60);
  // Three calls make one write, and the event sent twice is listed once.
  EXPECT_EQ(Files.WriteCount, 1);
  EXPECT_EQ(Saved(),
            R"({"hit_target_mini_game_skipping_active":false,"power_charge_mini_game_skipping_active":false,)"
            R"("save_version":"v1.5","ship_ammo_last_ad_watch_time":"2026-06-01T12:00:04Z",)"
            R"("ads_removed":false,"single_event_sent":["first_launch"]})");
}

TEST_F(Saving, APauseWritesEvenUnmarkedChangesAndAFailedWriteIsTriedAgain) {
  // This first use gives the service a record, which is then written with false.
  Service->AreAdsRemoved();
  RunSeconds(4);
  // Changes the record directly and not through the service, so nothing marks it as changed and
  // the pause has to save it.
  Service->GetMonetization().OnAdsRemoved();

  Files.IsFull = true;
  World::Current().SetPaused(true);
  World::Current().SetPaused(false);
  EXPECT_EQ(Logged.Take("An exception occured while saving Monetization"), 1);
  EXPECT_THAT(Saved(), HasSubstr(R"("ads_removed":false)"));

  Files.IsFull = false;
  // The interval repeats the failed write; no second pause is needed.
  RunSeconds(4);
  EXPECT_THAT(Saved(), HasSubstr(R"("ads_removed":true)"));
}

TEST_F(Saving, AServiceDestroyedBeforeItsFirstWriteIsStillSavedAndLoadsBeforeItStarts) {
  RunFrames();
  Service->OnPowerChargeMiniGameSkippingActivated();
  Destroy(Service);
  RunFrames();

  // The content is copied because RelaunchWith replaces the map that a reference would point into.
  RelaunchWith(std::string(Files.Contents[Path]));
  // No frame has run since the launch, so the record is loaded on demand.
  EXPECT_TRUE(Service->ShouldSkipMiniGame(RandomActivityType::Survivor));
  EXPECT_FALSE(Service->ShouldSkipMiniGame(RandomActivityType::FloatingChest));
}

TEST_F(Saving, ADeletedSaveDoesNotComeBack) {
  Service->RemoveAds();
  RunSeconds(4);
  SaveManager::Instance().DeleteSave(*Service);
  // Ending the run must not write the deleted record again.
  Restart();
  EXPECT_FALSE(Files.Exists(Path));
}

TEST_F(Saving, OnlyARecordOfThisVersionLoadsAndTheOthersAreNoError) {
  // The version in a record is compared without regard to case. A record with another version or
  // none, a null and an empty text all leave the defaults.
  const std::pair<const char*, bool> cases[] = {{R"({"ads_removed":true,"save_version":"V1.5"})", true},
                                                {R"({"ads_removed":true,"save_version":"v1.4"})", false},
                                                {R"({"ads_removed":true})", false},
                                                {"null", false},
                                                {"", false}};
  for (const auto& [json, loads] : cases) {
    RelaunchWith(DESCrypto::Encrypt(json));
    EXPECT_EQ(Service->AreAdsRemoved(), loads) << json;
  }
}

TEST_F(Saving, PlainJsonLoadsToo) {
  // Decrypt logs one exception and hands the text back as it came, and the JSON is then read from
  // that.
  RelaunchWith(R"({"ads_removed":true,"save_version":"v1.5"})");
  EXPECT_TRUE(Service->AreAdsRemoved());
  EXPECT_EQ(Logged.Take("Decrypt Exception"), 1);
}

TEST_F(Saving, AnUnreadableFileIsKeptBesideItsReplacement) {
  // The cut-off JSON is encrypted as a whole, so decryption succeeds and the parser is what fails.
  const std::string damaged = DESCrypto::Encrypt(R"({"ads_removed":tr)");
  RelaunchWith(damaged);
  // With this name taken, the damaged file has to move to number 2. It is added before the first
  // access, which loads the record.
  Files.Contents["Save/Monetization.json.unreadable-1"] = "an earlier one";

  EXPECT_FALSE(Service->AreAdsRemoved());
  EXPECT_EQ(Logged.Take("Unable to load save data, creating a default data set."), 1);
  EXPECT_EQ(Logged.Take("not JSON"), 1);
  RunSeconds(4);
  EXPECT_THAT(Saved(), HasSubstr(R"("ads_removed":false)"));
  EXPECT_EQ(Files.Contents["Save/Monetization.json.unreadable-1"], "an earlier one");
  EXPECT_EQ(Files.Contents["Save/Monetization.json.unreadable-2"], damaged);
}

TEST_F(Saving, AnotherStoredVersionDeletesTheSavesOnce) {
  EXPECT_EQ(Logged.Take("Deleting all saved data"), 0);
  // Here case does count, unlike in a record: V1.5 is another version than v1.5, so the launch
  // deletes the saves.
  Preferences.SetString(SaveManager::SaveCompatibilityKey, "V1.5");
  Restart();
  Files.Contents = {{Path, "old"}, {"other", "kept"}};
  const int flushes = Preferences.FlushCount;
  Launch();

  EXPECT_EQ(Logged.Take("Deleting all saved data"), 1);
  EXPECT_THAT(Files.Contents, testing::ElementsAre(testing::Key("other")));
  EXPECT_EQ(Preferences.GetString(SaveManager::SaveCompatibilityKey), "v1.5");
  // Without a flush the old version could return at the next launch and have the saves deleted
  // again.
  EXPECT_GT(Preferences.FlushCount, flushes);
}

// Such a store may have held the right version or none: nothing tells, and every record says so itself.
TEST_F(Saving, PreferencesThatCouldNotBeReadKeepTheSaves) {
  Restart();
  // This replaces the flush count as well, so the check at the end covers just the new launch.
  Preferences = {};
  Preferences.HaveBeenLost = true;
  Files.Contents = {{Path, "kept"}};
  Launch();

  EXPECT_EQ(Logged.Take("Deleting all saved data"), 0);
  EXPECT_EQ(Files.Contents[Path], "kept");
  EXPECT_EQ(Preferences.GetString(SaveManager::SaveCompatibilityKey), "v1.5");
  EXPECT_GT(Preferences.FlushCount, 0);
}

TEST_F(Saving, ASecondManagerRemovesItselfAndTheFirstOutlastsTheScene) {
  const SaveManager* first = &SaveManager::Instance();
  const Ref<SaveManager> second = Spawn<SaveManager>();
  // The second manager is gone once these frames have run, and its Ref then tests false.
  RunFrames();
  World::Current().ClearScene();
  EXPECT_FALSE(second);
  EXPECT_EQ(SaveManager::TryGetInstance(), first);
  EXPECT_EQ(Logged.Take("Trying to create a second instance of Brinehold::SaveManager"), 1);

  Restart();
  EXPECT_FALSE(SaveManager::InstanceExists());
}

TEST(Cipher, GivesBackAnyTextFromADifferentStoredTextEachTime) {
  TestWorld world;
  // Eight bytes fill one DES block exactly and an empty text fills none; both have to come back at
  // their own length.
  for (const std::string text : {"", "8 bytes.", "Île au trésor ⚓"}) {
    EXPECT_EQ(DESCrypto::Decrypt(DESCrypto::Encrypt(text)), text);
    EXPECT_NE(DESCrypto::Encrypt(text), DESCrypto::Encrypt(text));
  }
}

TEST(Cipher, HandsBackWhatItCannotDecipher) {
  TestWorld world;
  const std::string stored = DESCrypto::Encrypt(std::string(30, 'x'));
  // 32 Base64 characters are 24 bytes, whole 8-byte blocks with the end missing; 36 are 27 bytes,
  // which is no whole number of blocks; AAAA is 3 bytes, less than one block.
  for (const std::string& text :
       {std::string("AAAA"), stored.substr(0, 32), stored.substr(0, 36), std::string("not Base64!")}) {
    EXPECT_EQ(DESCrypto::Decrypt(text), text);
    EXPECT_EQ(world.Logged.Take("Decrypt Exception"), 1) << text;
  }
}

}  // namespace
}  // namespace Brinehold
