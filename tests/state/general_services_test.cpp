/*
 * Runs the connection check, the reminder, the sounds and the loading of avatars inside a test
 * game. The fixture is itself that game, so the tests set its clock and reachability and read its
 * notifications directly, while the services are reached through GeneralServicesManager. Much of
 * the work happens over time, so a test runs frames, pauses or relaunches before it looks at the
 * result.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_mixer.h"
#include "state/services/general_services_manager.h"
#include "state/services/internet_connection.h"
#include "state/services/sounds_manager.h"
#include "support/test_game.h"

namespace Brinehold {
namespace {

using namespace Engine;
using namespace std::chrono_literals;
using testing::Contains;

struct GeneralServices : testing::Test, TestGame {
  // The reminder outlasts the resume, so the tests can read it once both calls are done.
  static void PauseAndResume() {
    World::Current().SetPaused(true);
    World::Current().SetPaused(false);
  }

  static bool IsAudible(const char* group) {
    // A volume at the mute value or below it counts as silence.
    return World::Get<AudioMixer>().Volume(group) > SoundsManager::MuteVolumeValue;
  }
};

TEST_F(GeneralServices, TheConnectionIsCheckedAtLaunchAndThenAtEveryPoll) {
  const InternetConnection& connection = GeneralServicesManager::GetInternetConnection();
  EXPECT_TRUE(connection.LastInternetStatus());
  // Offline comes first because the status already starts as true: checking for true at once would
  // pass without any poll.
  for (const bool online : {false, true}) {
    Reachability.IsOnline = online;
    EXPECT_TRUE(RunUntil([&] { return connection.LastInternetStatus() == online; }, 6));
  }
}

TEST_F(GeneralServices, TheOneReminderFollowsTheModeAtThisPause) {
  Explorations().StartExploration(ExplorationMode::CarMode);
  PauseAndResume();
  EXPECT_EQ(Notifications.Scheduled.size(), 1u);

  // Moving the clock between the pauses gives the second reminder another time than the first, so
  // the checks below prove that it was renewed and not merely kept.
  Clock.Advance(120);
  PauseAndResume();
  ASSERT_EQ(Notifications.Scheduled.size(), 1u);
  EXPECT_EQ(Notifications.Scheduled[0].FireTime, Clock.Wall + 15min);
  EXPECT_EQ(Notifications.Scheduled[0].RepeatInterval, 15min);

  // Changing the mode alone is not checked: the reminder is expected to be gone after the next
  // pause in the walking mode.
  Explorations().StartExploration(ExplorationMode::WalkingMode);
  PauseAndResume();
  EXPECT_TRUE(Notifications.Scheduled.empty());
}

TEST_F(GeneralServices, ALaunchCancelsTheReminderLeftAtTheQuit) {
  Explorations().StartExploration(ExplorationMode::CarMode);
  // No pause is made here, so the one reminder that the callback finds comes from quitting. It has
  // to be gone once the new launch has run its frames.
  Relaunch([&] { EXPECT_EQ(Notifications.Scheduled.size(), 1u); });
  RunFrames();
  EXPECT_TRUE(Notifications.Scheduled.empty());
}

TEST_F(GeneralServices, TheSoundSwitchesHoldAtLaunchAndAfterAnAd) {
  // The manager is asked for again after the relaunch instead of being kept in a reference across
  // it.
  GeneralServicesManager::Sounds().SetSoundsOn(false);
  Relaunch();
  EXPECT_FALSE(IsAudible("SFXVolume"));
  EXPECT_TRUE(IsAudible("MusicVolume"));

  GeneralServicesManager::Sounds().Mute();
  EXPECT_FALSE(IsAudible("MusicVolume"));
  // Unmuting must bring back the state of the switches, not full sound: the music returns, but the
  // effects stay silent because they were switched off.
  GeneralServicesManager::Sounds().UnMute();
  EXPECT_FALSE(IsAudible("SFXVolume"));
  EXPECT_TRUE(IsAudible("MusicVolume"));
}

TEST_F(GeneralServices, MusicStartedWhileSwitchedOffWaitsAndTheAmbienceTakesItsPlace) {
  SoundsManager& sounds = GeneralServicesManager::Sounds();
  const auto& voices = World::Get<AudioMixer>().Voices();
  sounds.SetMusicOn(false);
  sounds.StartPlayingBackgroundMusic();
  // The music does get a voice while it is switched off, only a paused one, and switching it on
  // resumes that same voice. The size is asserted first because the next line indexes the list.
  ASSERT_EQ(voices.size(), 1u);
  EXPECT_TRUE(voices[0]->IsPaused);
  sounds.SetMusicOn(true);
  EXPECT_FALSE(voices[0]->IsPaused);

  sounds.PlayAmbienceSfx();
  // Still one voice, now with the ambience clip, so the music was replaced and not overlaid.
  ASSERT_EQ(voices.size(), 1u);
  EXPECT_EQ(voices[0]->Clip, CommonGameAssets::GetSoundsPreset().AmbienceSfx);
  EXPECT_TRUE(voices[0]->Loops);
}

TEST_F(GeneralServices, EverySoundIsReadyBeforeItIsFirstPlayed) {
  const SoundsPreset& sounds = CommonGameAssets::GetSoundsPreset();
  // An empty list would let the loop below pass without checking a single clip.
  ASSERT_FALSE(sounds.Clips.empty());
  EXPECT_THAT(sounds.Clips, Contains(sounds.CannonFireSfx));
  for (const std::string& clip : sounds.Clips) EXPECT_TRUE(World::Get<AudioMixer>().IsLoaded(clip)) << clip;
}

TEST_F(GeneralServices, AvatarsReachOnlyAnOwnerThatIsStillThere) {
  std::vector<size_t> deliveries;
  const auto receive = [&](const std::vector<AvatarInfo>& avatars) { deliveries.push_back(avatars.size()); };
  // This owner is a temporary that dies at the end of the statement, before any frame runs, so its
  // delivery must be dropped. The next call names the fixture, which is still alive, and accounts
  // for the one delivery expected.
  GeneralServicesManager::LoadAllAvatarAssets(Tracked(), receive);
  GeneralServicesManager::LoadAllAvatarAssets(*this, receive);
  RunFrames(2);
  EXPECT_THAT(deliveries, testing::ElementsAre(CommonGameAssets::GetAllAvatars().size()));
}

}  // namespace
}  // namespace Brinehold
