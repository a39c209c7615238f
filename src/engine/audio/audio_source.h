#pragma once

#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"

namespace Engine {

// Plays one clip at a time into a group of the mixer, and one-shots over it. Clips go by name.
class AudioSource : public Component {
 public:
  explicit AudioSource(std::string group) : _group(std::move(group)) {}

  // Plays Clip from its start, in place of what was playing. Does nothing without one.
  void Play();
  void PlayOneShot(std::string_view clip);
  void Pause();
  void Resume();
  void Stop();
  bool IsPlaying() const { return _voice && !_voice->IsPaused; }

  std::string Clip;
  bool Loops = false;

 private:
  void OnDisable() override { Stop(); }

  std::string _group;
  Ref<AudioMixer::Voice> _voice;
};

}  // namespace Engine
