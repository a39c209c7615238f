/*
 * Keeps a list of voices and mirrors each to a channel of the speakers, if there are any. Start
 * loads the clip on first use, makes room and adds a voice; Update counts down the time of those
 * that do not loop and stops them at the end, so they end the same way without speakers. A change
 * of volume or pause goes through Apply, which works out the gain and whether the voice is heard
 * and hands both to the device.
 */
#include "engine/audio/audio_mixer.h"

#include "engine/audio/ogg.h"
#include "engine/audio/speakers.h"
#include "engine/core/log.h"
#include "engine/scene/time.h"
#include "platform/device.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr size_t MostVoices = 24;
// The speakers lag behind the game, so a voice is kept a little past its end.
constexpr double TailSeconds = 0.25;

}  // namespace

AudioMixer::AudioMixer() : _speakers(CurrentDevice().HasSpeakers ? Speakers::Open(MostVoices) : nullptr) {}

// Stop takes the voice out of the list, which ends the loop, and closes its channel while the
// speakers still exist.
AudioMixer::~AudioMixer() {
  while (!_voices.empty()) Stop(*_voices.back());
}

void AudioMixer::SetVolume(std::string_view group, float decibels) {
  _volumes[std::string{group}] = decibels;
  for (const auto& voice : _voices) Apply(*voice);
}

float AudioMixer::Volume(std::string_view group) const {
  const auto volume = _volumes.find(group);
  return volume == _volumes.end() ? 0 : volume->second;
}

Ref<AudioMixer::Voice> AudioMixer::Play(std::string_view clip, std::string_view group, bool loop) {
  return Start(clip, group, loop);
}

AudioMixer::Voice* AudioMixer::Start(std::string_view name, std::string_view group, bool loop) {
  const auto& [clipName, clip] = Load(name);
  if (clip.Seconds == 0) return nullptr;
  MakeRoom();
  // A group that has no volume of its own plays at 0 dB, as it would in the volumes' absence.
  auto volume = _volumes.find(group);
  // The voice's Group is a view of the map's key, so the group needs an entry; keys stay put as
  // others are added.
  if (volume == _volumes.end()) volume = _volumes.emplace(group, 0.0f).first;
  Voice& voice = *_voices.emplace_back(std::make_unique<Voice>());
  voice.Clip = clipName;
  voice.Group = volume->first;
  voice.SecondsLeft = clip.Seconds + TailSeconds;
  voice.Loops = loop;
  if (_speakers) voice.Channel = _speakers->OpenChannel(clip.Buffer, loop, GainOf(voice), IsHeard(voice));
  return &voice;
}

void AudioMixer::SetPaused(Voice& voice, bool paused) {
  voice.IsPaused = paused;
  Apply(voice);
}

void AudioMixer::Stop(Voice& voice) {
  if (_speakers) _speakers->CloseChannel(voice.Channel);
  // This destroys the voice, so the reference is dead from here on.
  _voices.erase(
      std::find_if(_voices.begin(), _voices.end(), [&](const auto& own) { return own.get() == &voice; }));
}

void AudioMixer::Update() {
  // Backwards, because Stop erases the voice and shifts only those already visited.
  for (size_t i = _voices.size(); i-- > 0;) {
    Voice& voice = *_voices[i];
    if (voice.Loops || voice.IsPaused) continue;
    voice.SecondsLeft -= Time::UnscaledDelta();
    if (voice.SecondsLeft <= 0) Stop(voice);
  }
}

void AudioMixer::OnPause(bool paused) {
  _isAppPaused = paused;
  for (const auto& voice : _voices) Apply(*voice);
}

const AudioMixer::NamedClip& AudioMixer::Load(std::string_view name) {
  if (const auto known = _clips.find(name); known != _clips.end()) return *known;
  // The entry is made before the read, so a sound that fails stays known with 0 seconds and is not
  // read or logged again.
  NamedClip& named = *_clips.emplace(name, Clip{}).first;
  Clip& clip = named.second;
  const std::string path = fmt::format("sounds/{}.ogg", name);
  const std::optional<std::string> file = CurrentDevice().Bundle.Read(path);
  if (file) clip.Seconds = OggSeconds(*file);
  if (clip.Seconds == 0) {
    Console::Error("The sound {0} is {1}", path, file ? "damaged" : "missing");
  } else if (_speakers) {
    clip.Buffer = _speakers->Upload(DecodeOgg(*file));
  }
  return named;
}

// The oldest effect gives way; music never does.
void AudioMixer::MakeRoom() {
  if (_voices.size() < MostVoices) return;
  const auto oldest =
      std::find_if(_voices.begin(), _voices.end(), [](const auto& voice) { return !voice->Loops; });
  // When all voices loop, none is stopped and the list grows past the limit.
  if (oldest != _voices.end()) Stop(**oldest);
}

float AudioMixer::GainOf(const Voice& voice) const {
  const float decibels = Volume(voice.Group);
  // From decibels to a linear factor: -20 gives 0.1, and -80 or less gives exactly 0.
  return decibels <= SilenceDecibels ? 0 : std::pow(10.0f, decibels / 20);
}

bool AudioMixer::IsHeard(const Voice& voice) const { return !voice.IsPaused && !_isAppPaused; }

void AudioMixer::Apply(const Voice& voice) {
  if (_speakers) _speakers->Drive(voice.Channel, GainOf(voice), IsHeard(voice));
}

}  // namespace Engine
