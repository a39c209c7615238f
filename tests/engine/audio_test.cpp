/*
 * Plays sounds through sources and the mixer, then reads the mixer's list of voices to see what is
 * still sounding. Time must pass in the test world before finished voices leave that list.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/ogg.h"
#include "support/test_world.h"

namespace Engine {
namespace {

std::vector<std::string> Heard() {
  std::vector<std::string> clips;
  for (const auto& voice : World::Get<AudioMixer>().Voices()) clips.emplace_back(voice->Clip);
  return clips;
}

TEST(Audio, OneShotsEndAndNeverCrowdOutTheMusic) {
  TestWorld world;
  auto& source = Spawn<AudioSource>(nullptr, "Music");
  source.Clip = "shanty";
  source.Loops = true;
  source.Play();
  for (int i = 0; i < 100; ++i) source.PlayOneShot("button_click");
  // A hundred requests in one frame leave fewer than 32 voices, and the looping music must be
  // among those that remain.
  EXPECT_LT(Heard().size(), 32u);
  world.RunSeconds(1);
  EXPECT_THAT(Heard(), testing::ElementsAre("shanty"));

  Destroy(source.GetObject());
  world.RunFrames();
  EXPECT_THAT(Heard(), testing::IsEmpty());
}

// A voice names its clip and group by the mixer's own copies, whatever the caller's strings were.
TEST(Audio, AVoiceKeepsItsNamesAfterTheCallersAreGone) {
  TestWorld world;
  auto& mixer = World::Get<AudioMixer>();
  for (const bool once : {false, true}) {
    std::string clip = "button_click", group = "a group that was never given a volume";
    // The cast gives both branches the type void, since one of the calls returns a value that is
    // not needed.
    once ? mixer.PlayOnce(clip, group) : static_cast<void>(mixer.Play(clip, group));
    // Overwrites the strings after the call, so a voice that merely pointed at them would show
    // question marks.
    clip.assign(40, '?');
    group.assign(40, '?');
  }
  ASSERT_EQ(mixer.Voices().size(), 2u);
  for (const auto& voice : mixer.Voices()) {
    EXPECT_EQ(voice->Clip, "button_click");
    EXPECT_EQ(voice->Group, "a group that was never given a volume");
  }
  EXPECT_EQ(mixer.Volume("a group that was never given a volume"), 0);
}

TEST(Audio, ABadSoundIsNamedOnceAndStaysSilent) {
  TestWorld world;
  // The file starts like an Ogg stream but has no content, so it is found and then fails to
  // decode.
  world.Bundle.Patches["sounds/torn.ogg"] = "OggS and then nothing";
  auto& source = Spawn<AudioSource>(nullptr, "Effects");
  // The torn clip is asked for twice and must still be logged once.
  for (const char* clip : {"torn", "torn", "absent"}) source.PlayOneShot(clip);
  EXPECT_THAT(Heard(), testing::IsEmpty());
  EXPECT_EQ(world.Logged.Take("sounds/torn.ogg is damaged"), 1);
  EXPECT_EQ(world.Logged.Take("sounds/absent.ogg is missing"), 1);
}

TEST(Audio, EveryBakedSoundIsAudibleAndUnclipped) {
  TestWorld world;
  const auto files = world.Bundle.List("sounds");
  ASSERT_FALSE(files.empty());
  for (const std::string& file : files) {
    // The peak is the largest distance from zero, so a swing to either side counts.
    int peak = 0;
    for (const int sample : DecodeOgg(*world.Bundle.Read("sounds/" + file)).Samples)
      peak = std::max(peak, std::abs(sample));
    EXPECT_GT(peak, 4000) << file;
    EXPECT_LT(peak, 32000) << file;
  }
}

}  // namespace
}  // namespace Engine
