/*
 * Passes calls on to the mixer and keeps a handle to the voice that Play started, which is tested
 * before use.
 */
#include "engine/audio/audio_source.h"

#include "engine/scene/world.h"

namespace Engine {

void AudioSource::Play() {
  if (Clip.empty()) return;
  // Otherwise the old voice would play on with no handle to stop it.
  Stop();
  _voice = World::Get<AudioMixer>().Play(Clip, _group, Loops);
}

void AudioSource::PlayOneShot(std::string_view clip) { World::Get<AudioMixer>().PlayOnce(clip, _group); }

void AudioSource::Pause() {
  if (_voice) World::Get<AudioMixer>().SetPaused(*_voice, true);
}

void AudioSource::Resume() {
  if (_voice) World::Get<AudioMixer>().SetPaused(*_voice, false);
}

void AudioSource::Stop() {
  if (_voice) World::Get<AudioMixer>().Stop(*_voice);
}

}  // namespace Engine
