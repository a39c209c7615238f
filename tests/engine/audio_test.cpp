#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/ogg.h"
#include "support/test_world.h"

namespace Engine {
namespace {

std::vector<std::string> Heard() {
  std::vector<std::string> clips;
  for (const auto& voice : World::Get<AudioMixer>().Voices()) clips.push_back(voice->Clip);
  return clips;
}

TEST(Audio, OneShotsEndAndNeverCrowdOutTheMusic) {
  TestWorld world;
  auto& source = Spawn<AudioSource>(nullptr, "Music");
  source.Clip = "shanty";
  source.Loops = true;
  source.Play();
  for (int i = 0; i < 100; ++i) source.PlayOneShot("button_click");
  EXPECT_LT(Heard().size(), 32u);
  world.RunSeconds(1);
  EXPECT_THAT(Heard(), testing::ElementsAre("shanty"));

  Destroy(source.GetObject());
  world.RunFrames();
  EXPECT_THAT(Heard(), testing::IsEmpty());
}

TEST(Audio, ABadSoundIsNamedOnceAndStaysSilent) {
  TestWorld world;
  world.Bundle.Patches["sounds/torn.ogg"] = "OggS and then nothing";
  auto& source = Spawn<AudioSource>(nullptr, "Effects");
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
    int peak = 0;
    for (const int sample : DecodeOgg(*world.Bundle.Read("sounds/" + file)).Samples)
      peak = std::max(peak, std::abs(sample));
    EXPECT_GT(peak, 4000) << file;
    EXPECT_LT(peak, 32000) << file;
  }
}

}  // namespace
}  // namespace Engine
