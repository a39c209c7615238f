/*
 * Puts the save handler and the preferences on a real folder and checks that their files agree
 * with openssl and survive failures and kills whole. SaveEverything writes pages of one letter to
 * two saves and the preferences, and ReadEverything reads all three back, so a page of any other
 * content betrays a torn file. Failures come from FailingDisk, kills from a signal to a forked
 * child.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <thread>

#include "build_settings.h"
#include "engine/core/random.h"
#include "hosts/common/disk_files.h"
#include "hosts/native/temporary_folder.h"
#include "platform/file_preferences.h"
#include "state/save/file_save_load_handler.h"
#include "support/test_world.h"
#include "system/failing_disk.h"

namespace Brinehold {
namespace {

using namespace Engine;
using testing::AnyOf;

// A record of several disk blocks that is all of one letter, so that any mixture of two shows.
std::string Page(char letter) { return std::string(10'000, letter); }

class Logbook : public ISaveable {
 public:
  explicit Logbook(std::string key) : _key(std::move(key)) {}

  std::string SaveKey() const override { return _key; }
  bool IsDirty() const override { return _isDirty; }
  void SetIsDirty(bool isDirty) override { _isDirty = isDirty; }
  std::optional<std::string> Save(bool /*forceSave*/) override { return Text; }

  std::string Text;

 private:
  std::string _key;
  bool _isDirty = false;
};

struct SaveFiles : testing::Test, TestWorld {
  SaveFiles() {
    for (Logbook& book : Books) Handler.Register(book);
  }

  // One pass over the saves, and a flush of the preferences.
  void SaveEverything(char letter) {
    for (Logbook& book : Books) book.Text = Page(letter);
    Handler.SaveAll(true);
    Settings.SetString("page", Page(letter));
    Settings.Flush();
  }

  std::vector<std::string> ReadEverything() {
    // A new FilePreferences is made so that the page comes from the disk and not from what
    // Settings holds in memory. A save that gives nothing counts as "", which equals no expected
    // page.
    std::vector<std::string> pages{FilePreferences(Disk, Logged).GetString("page")};
    for (const Logbook& book : Books) pages.push_back(Handler.Load(book.SaveKey()).value_or(""));
    return pages;
  }

  // Runs a shell script in the data folder, with the cipher's key in $KEY.
  void RunOpenssl(const std::string& script) {
    Disk.Write("phrase", BRINEHOLD_SAVE_PASSPHRASE);
    // The key is 8 bytes of PBKDF2 with SHA-1 and 555 rounds, the phrase being both password and
    // salt. The IV is the first 8 bytes of the file raw, so a script must have made raw before it
    // calls des.
    Disk.Write("script.sh", R"sh(set -e
        hex() { od -An -v -tx1 | tr -d ' \n'; }
        des() { openssl enc -des-cbc -provider legacy -provider default -K "$KEY" -iv "$(head -c 8 raw | hex)" "$@"; }
        PHRASE=$(hex < phrase)
        KEY=$(openssl kdf -keylen 8 -kdfopt digest:SHA1 -kdfopt iter:555 -kdfopt "hexpass:$PHRASE" \
              -kdfopt "hexsalt:$PHRASE" PBKDF2 | tr -d ':\n')
        )sh" + script);
    ASSERT_EQ(std::system(fmt::format("cd '{}' && sh script.sh", Folder.Path().string()).c_str()), 0);
  }

  TemporaryFolder Folder;
  DiskFiles Disk{Folder.Path()};
  FilePreferences Settings{Disk, Logged};
  FileSaveLoadHandler Handler{Disk, Clock, 3};
  Logbook Books[2] = {Logbook("Player"), Logbook("Ship")};
};

TEST_F(SaveFiles, OpensslDeciphersWhatTheGameWrote) {
  Books[0].Text = R"({"username":"Zoë"})";
  Handler.SaveAll(true);
  RunOpenssl("openssl base64 -d -A < Save/Player.json > raw; tail -c +17 raw | des -d > plain");
  EXPECT_EQ(Disk.Read("plain"), Books[0].Text);
}

TEST_F(SaveFiles, TheGameLoadsWhatOpensslEnciphered) {
  Disk.Write("plain", "\xEF\xBB\xBF{\"username\":\"Zoë\"}");
  RunOpenssl(
      "openssl rand 16 > raw; des < plain > body; mkdir Save; cat raw body | openssl base64 -A > "
      "Save/Player.json");
  EXPECT_EQ(Handler.Load("Player"), R"({"username":"Zoë"})");
}

TEST_F(SaveFiles, AFailureAtAnyFileOperationLeavesEachFileOldOrNew) {
  int filesLeftOld = 0;
  // No number of calls is fixed: the loop ends once a whole pass makes fewer than this many. If a
  // pass took 20, the round with 21 would leave the counter at 1, and HasFailed would be false.
  for (int call = 1;; ++call) {
    SCOPED_TRACE(call);
    SaveEverything('o');
    {
      const FailingDisk disk(call);
      SaveEverything('n');
      if (!disk.HasFailed()) break;
    }
    const std::vector<std::string> pages = ReadEverything();
    ASSERT_THAT(pages, testing::Each(AnyOf(Page('o'), Page('n'))));
    const auto leftOld = std::count(pages.begin(), pages.end(), Page('o'));
    EXPECT_EQ(Logged.Take("No space left on device"), leftOld) << "each failure is reported";
    filesLeftOld += static_cast<int>(leftOld);

    Handler.SaveAll(false);
    Settings.Flush();
    ASSERT_THAT(ReadEverything(), testing::Each(Page('n'))) << "the next pass makes it good";
  }
  constexpr int LeastCallsForAFile = 4;  // Open, write, sync and rename.
  // Two saves and the preferences are three files, so at least 3 * 4 = 12 old files must have been
  // seen, or the failures did not reach every step.
  EXPECT_GE(filesLeftOld, 3 * LeastCallsForAFile);
}

TEST_F(SaveFiles, AnUnreadableFileThatCannotBeMovedIsNotWrittenOver) {
  Disk.Write("Save/Player.json", "damaged");
  {
    // Only SetAside meets the full disk. The pass after this block can move the damaged file away
    // before it writes the new page.
    const FailingDisk disk(1);
    Handler.SetAside("Player");
  }
  EXPECT_EQ(Logged.Take("Could not set the save file"), 1);
  SaveEverything('n');
  EXPECT_EQ(Disk.Read("Save/Player.json.unreadable-1"), "damaged");
  EXPECT_EQ(Handler.Load("Player"), Page('n'));
}

TEST_F(SaveFiles, AKillAtAnyMomentLeavesEachFileWhole) {
  SaveEverything('a');
  RandomSource dice;
  for (int round = 0; round < 60; ++round) {
    int started[2];
    ASSERT_EQ(pipe(started), 0);
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
      alarm(60);  // In case the test itself is killed.
      close(started[1]);
      for (;;) {
        SaveEverything('b');
        SaveEverything('a');
      }
    }
    // The read below returns 0 only when no write end is open. The parent closes its own here, or
    // it would wait for ever; the child closes its copy just before it starts to save, so the
    // random delay is counted from about then.
    close(started[1]);
    char nothing = 0;
    EXPECT_EQ(read(started[0], &nothing, 1), 0);
    close(started[0]);

    std::this_thread::sleep_for(std::chrono::microseconds(dice.Range(0, 20'000)));
    kill(saver, SIGKILL);
    waitpid(saver, nullptr, 0);
    ASSERT_THAT(ReadEverything(), testing::Each(AnyOf(Page('a'), Page('b')))) << "round " << round;
  }
}

}  // namespace
}  // namespace Brinehold
