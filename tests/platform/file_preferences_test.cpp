/*
 * Checks how preferences survive being written to a file and read back, with the files held in
 * memory. Every Open makes a new FilePreferences over the same files and log, so a second one
 * stands for a restart and sees what an earlier one flushed.
 */
#include "platform/file_preferences.h"

#include <gtest/gtest.h>

#include "support/test_world.h"

namespace Engine {
namespace {

struct PreferenceFile : testing::Test {
  FilePreferences Open() { return {Files, Logged}; }

  MemoryFiles Files;
  RecordedLog Logged;
};

TEST_F(PreferenceFile, ValuesKeepTheirTypesAcrossARestart) {
  FilePreferences before = Open();
  before.SetInt("count", -3);
  before.SetFloat("whole", 5);
  before.SetFloat("tenth", 0.1f);
  before.SetString("name", "Þóra \"Gull\"");
  before.SetInt("gone", 1);
  before.DeleteKey("gone");
  before.Flush();

  const FilePreferences after = Open();
  EXPECT_EQ(after.GetInt("count"), -3);
  EXPECT_EQ(after.GetFloat("whole"), 5);
  // A whole float stays a float after the restart, so reading it as an integer gives the default 7
  // and not 5.
  EXPECT_EQ(after.GetInt("whole", 7), 7);
  EXPECT_EQ(after.GetFloat("tenth"), 0.1f);
  EXPECT_EQ(after.GetString("name"), "Þóra \"Gull\"");
  EXPECT_FALSE(after.HasKey("gone"));
  EXPECT_FALSE(after.WereLost());
}

TEST_F(PreferenceFile, AFlushWritesOnlyChangesAndRetriesAfterAFailure) {
  FilePreferences preferences = Open();
  preferences.SetInt("count", 1);
  Files.IsFull = true;
  preferences.Flush();
  EXPECT_EQ(Logged.Take("Could not write"), 1);

  Files.IsFull = false;
  // Nothing was set since the failed flush, so the value arrives only if that failure left the
  // change pending.
  preferences.Flush();
  EXPECT_EQ(Open().GetInt("count"), 1);

  const int writes = Files.WriteCount;
  // Setting the value that is already stored is no change, and the flush after it must not write.
  preferences.SetInt("count", 1);
  preferences.Flush();
  EXPECT_EQ(Files.WriteCount, writes);
}

TEST_F(PreferenceFile, AnUnreadableFileIsSetAsideAndSaysSo) {
  EXPECT_FALSE(Open().WereLost()) << "no file is a first launch";
  // The first content is JSON cut short, the second is complete JSON but an array where an object
  // is needed.
  for (const char* content : {"{\"count\":", "[1]"}) {
    Files.Contents["preferences.json"] = content;
    const FilePreferences preferences = Open();
    EXPECT_FALSE(preferences.HasKey("count"));
    EXPECT_TRUE(preferences.WereLost());
    EXPECT_EQ(Logged.Take("Could not read"), 1);
    EXPECT_EQ(Files.Contents["preferences.json.unreadable"], content);
  }
}

}  // namespace
}  // namespace Engine
