#pragma once

#include <string_view>

#include "engine/audio/audio_mixer.h"
#include "engine/core/math.h"

// A group's volume as a slider shows it: from 0, silence, to 1, full.
namespace Brinehold::AudioExtensions {

inline void SetVolume(Engine::AudioMixer& mixer, std::string_view exposedName, float value) {
  mixer.SetVolume(exposedName, Engine::Lerp(Engine::AudioMixer::SilenceDecibels, 0.0f, value));
}

inline float GetVolume(const Engine::AudioMixer& mixer, std::string_view exposedName) {
  return Engine::InverseLerp(Engine::AudioMixer::SilenceDecibels, 0.0f, mixer.Volume(exposedName));
}

}  // namespace Brinehold::AudioExtensions
