#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/system.h"

namespace Engine {

class Speakers;

// Plays the sounds of the bundle ("sounds/<name>.ogg") in named groups, each with its own volume.
// Without speakers it keeps track of what would be heard, and that is all.
class AudioMixer : public System {
 public:
  static constexpr float SilenceDecibels = -80;

  // One sound that is playing or paused.
  struct Voice : Tracked {
    // The mixer's own copies of the names, which last as long as it does.
    std::string_view Clip, Group;
    double SecondsLeft = 0;
    bool Loops = false;
    bool IsPaused = false;
    unsigned Channel = 0;
  };

  AudioMixer();
  ~AudioMixer() override;

  void SetVolume(std::string_view group, float decibels);
  float Volume(std::string_view group) const;

  // Reads and decodes a sound ahead of its first play, which would otherwise do so in the frame that plays
  // it.
  void Preload(std::string_view clip) { Load(clip); }
  bool IsLoaded(std::string_view clip) const { return _clips.contains(clip); }

  // Empty when the sound cannot be read, which is logged once.
  Ref<Voice> Play(std::string_view clip, std::string_view group, bool loop = false);
  // A sound that is left to play out, which needs no handle.
  void PlayOnce(std::string_view clip, std::string_view group) { Start(clip, group, false); }
  void SetPaused(Voice& voice, bool paused);
  void Stop(Voice& voice);
  // Oldest first.
  const std::vector<std::unique_ptr<Voice>>& Voices() const { return _voices; }

 private:
  struct Clip {
    double Seconds = 0;  // 0 for a sound that could not be read.
    unsigned Buffer = 0;
  };

  void Update() override;
  void OnPause(bool paused) override;
  using NamedClip = std::pair<const std::string, Clip>;

  Voice* Start(std::string_view clip, std::string_view group, bool loop);
  const NamedClip& Load(std::string_view name);
  void MakeRoom();
  float GainOf(const Voice& voice) const;
  bool IsHeard(const Voice& voice) const;
  void Apply(const Voice& voice);

  std::unique_ptr<Speakers> _speakers;
  std::map<std::string, float, std::less<>> _volumes;
  std::map<std::string, Clip, std::less<>> _clips;
  std::vector<std::unique_ptr<Voice>> _voices;
  bool _isAppPaused = false;
};

}  // namespace Engine
