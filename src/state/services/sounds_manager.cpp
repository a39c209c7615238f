/*
 * Drives two audio sources, one for looping music and one for effects, and silences each kind
 * through its own mixer volume. A switch is stored under the same name as its mixer parameter and
 * is loaded again at each query, so no member holds a copy that could go stale. Assemble makes
 * both sources, so it has to run before any method that plays, pauses or resumes.
 */
#include "state/services/sounds_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"
#include "state/data/common_game_assets.h"
#include "state/save/stowkey_save_manager.h"

namespace Brinehold {

using namespace Engine;

namespace {

// Decibels. The music stays behind the effects.
constexpr float MusicDefaultVolume = -8;
constexpr float SfxDefaultVolume = 0;

void SetMusicAudible(bool audible) {
  World::Get<AudioMixer>().SetVolume(SoundsManager::MusicVolumeParam,
                                     audible ? MusicDefaultVolume : SoundsManager::MuteVolumeValue);
}

void SetEffectsAudible(bool audible) {
  World::Get<AudioMixer>().SetVolume(SoundsManager::SfxVolumeParam,
                                     audible ? SfxDefaultVolume : SoundsManager::MuteVolumeValue);
}

}  // namespace

const SoundsPreset& SoundsManager::GetSoundsPreset() { return CommonGameAssets::GetSoundsPreset(); }

bool SoundsManager::IsMusicOn() const { return StowkeySaveManager::Load(MusicVolumeParam, true); }

// Volume and source change together: the mixer silences the music, while the pause keeps its place
// in the piece.
void SoundsManager::SetMusicOn(bool on) {
  SetMusicAudible(on);
  if (on) {
    _musicAudioSource->Resume();
  } else {
    _musicAudioSource->Pause();
  }
  StowkeySaveManager::Save(MusicVolumeParam, on);
}

bool SoundsManager::AreSoundsOn() const { return StowkeySaveManager::Load(SfxVolumeParam, true); }

void SoundsManager::SetSoundsOn(bool on) {
  SetEffectsAudible(on);
  StowkeySaveManager::Save(SfxVolumeParam, on);
}

// Only the mixer is touched: the music source is not paused, and nothing is saved.
void SoundsManager::Mute() {
  SetMusicAudible(false);
  SetEffectsAudible(false);
}

// Goes by the stored switches, not by the levels before Mute. With the music off and the sounds
// on, it sets -80 and 0 decibels.
void SoundsManager::UnMute() {
  SetMusicAudible(IsMusicOn());
  SetEffectsAudible(AreSoundsOn());
}

void SoundsManager::StartPlayingBackgroundMusic() {
  _musicAudioSource->Play();
  // The piece is started even with the music off and then paused, so that SetMusicOn(true) has
  // something to resume.
  if (!IsMusicOn()) _musicAudioSource->Pause();
}

void SoundsManager::PlayBackgroundMusic(const std::string& clipToPlay) {
  _musicAudioSource->Clip = clipToPlay;
  StartPlayingBackgroundMusic();
}

void SoundsManager::PlaySfx(const std::string& clipToPlay) {
  _sfxAudioSource->Clip = clipToPlay;
  _sfxAudioSource->Play();
}

void SoundsManager::PlayOneShotSFX(const std::string& clipToPlay) {
  _sfxAudioSource->PlayOneShot(clipToPlay);
}

void SoundsManager::Assemble() {
  _musicAudioSource = GetObject().Add<AudioSource>(MusicVolumeParam);
  _musicAudioSource->Clip = GetSoundsPreset().Music;
  _musicAudioSource->Loops = true;
  _sfxAudioSource = GetObject().Add<AudioSource>(SfxVolumeParam);
}

// The stored switches hold from the first sound on, and every sound is ready before the game needs it: a
// phone decodes a sound more slowly than a frame lasts.
void SoundsManager::Awake() {
  UnMute();
  for (const std::string& clip : GetSoundsPreset().Clips) World::Get<AudioMixer>().Preload(clip);
}

}  // namespace Brinehold
