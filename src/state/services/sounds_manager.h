#pragma once

#include <string>

#include "engine/scene/component.h"
#include "state/data/sounds_preset.h"

namespace Engine {
class AudioSource;
}

namespace Brinehold {

// Plays the music and every sound effect, and keeps the player's two switches. Clips are named by address.
class SoundsManager : public Engine::Component {
 public:
  // The mixer's parameters, and the keys of the stored switches.
  static constexpr char MusicVolumeParam[] = "MusicVolume";
  static constexpr char SfxVolumeParam[] = "SFXVolume";
  static constexpr float MuteVolumeValue = -80;  // Decibels.

  static const SoundsPreset& GetSoundsPreset();

  bool IsMusicOn() const;
  // The music pauses while it is off, and goes on from there.
  void SetMusicOn(bool on);
  bool AreSoundsOn() const;
  void SetSoundsOn(bool on);
  // Silence for the length of an ad; the switches stay as they are.
  void Mute();
  void UnMute();

  // Plays the present piece from its start.
  void StartPlayingBackgroundMusic();
  void PlayBackgroundMusic(const std::string& clipToPlay);
  // The ambience takes the music's place.
  void PlayAmbienceSfx() { PlayBackgroundMusic(GetSoundsPreset().AmbienceSfx); }

  // Cuts off the last clip that was played this way.
  void PlaySfx(const std::string& clipToPlay);
  // Plays over whatever is sounding, as do all of those below.
  void PlayOneShotSFX(const std::string& clipToPlay);

  void PlayGetCoinSfx() { PlayOneShotSFX(GetSoundsPreset().GetCoinSfx); }
  void PlayRewardRevealSfx() { PlayOneShotSFX(GetSoundsPreset().RewardRevealSfx); }
  void PlayMiniGameStepFailSfx() { PlayOneShotSFX(GetSoundsPreset().MiniGameStepFail); }
  void PlayMiniGameStepSuccessSfx() { PlayOneShotSFX(GetSoundsPreset().MiniGameStepSuccess); }
  void PlayChestOpenSfx() { PlayOneShotSFX(GetSoundsPreset().ChestOpenSfx); }
  void PlayChestCloseSfx() { PlayOneShotSFX(GetSoundsPreset().ChestCloseSfx); }
  void PlayChestGemOpenSfx() { PlayOneShotSFX(GetSoundsPreset().ChestGemOpenSfx); }
  void PlayGetItemSfx() { PlayOneShotSFX(GetSoundsPreset().GetItemSfx); }
  void PlayButtonClickSfx() { PlayOneShotSFX(GetSoundsPreset().ButtonClickSfx); }
  void PlayMaleDeathSfx() { PlayOneShotSFX(GetSoundsPreset().MaleDeathSfx); }
  void PlayShipExplodeSfx() { PlayOneShotSFX(GetSoundsPreset().ShipExplodeSfx); }
  void PlayShipRepairSfx() { PlayOneShotSFX(GetSoundsPreset().ShipRepairSfx); }
  void PlaySwordHitSfx() { PlayOneShotSFX(GetSoundsPreset().SwordHitSfx); }
  void PlaySwordWooshAndHitSfx() { PlayOneShotSFX(GetSoundsPreset().SwordWooshAndHitSfx); }
  void PlaySwordMissSfx() { PlayOneShotSFX(GetSoundsPreset().SwordMissSfx); }
  void PlaySwordWhooshMissSfx() { PlayOneShotSFX(GetSoundsPreset().SwordWhooshMissSfx); }
  void PlayArrowBodyImpactSfx() { PlayOneShotSFX(GetSoundsPreset().ArrowBodyImpactSfx); }
  void PlayArrowWoodImpactSfx() { PlayOneShotSFX(GetSoundsPreset().ArrowWoodImpactSfx); }
  void PlayArrowWhooshSfx() { PlayOneShotSFX(GetSoundsPreset().ArrowWhooshSfx); }
  void PlayBowLoadSfx() { PlayOneShotSFX(GetSoundsPreset().BowLoadSfx); }
  void PlayBowLoadShootSfx() { PlayOneShotSFX(GetSoundsPreset().BowLoadShootSfx); }
  void PlayAxeHitSfx() { PlayOneShotSFX(GetSoundsPreset().AxeHitSfx); }
  void PlayAxeThrowSfx() { PlayOneShotSFX(GetSoundsPreset().AxeThrowSfx); }
  void PlayBladeHitSfx() { PlayOneShotSFX(GetSoundsPreset().BladeHitSfx); }
  void PlayBladeWhooshSfx() { PlayOneShotSFX(GetSoundsPreset().BladeWhooshSfx); }
  void PlayCannonFireSfx() { PlayOneShotSFX(GetSoundsPreset().CannonFireSfx); }
  void PlayCannonHitSfx() { PlayOneShotSFX(GetSoundsPreset().CannonHitSfx); }
  void PlayCannonMissSfx() { PlayOneShotSFX(GetSoundsPreset().CannonMissSfx); }
  void PlayCannonReloadSfx() { PlayOneShotSFX(GetSoundsPreset().CannonReloadSfx); }

 private:
  void Assemble() override;
  void Awake() override;

  Engine::Ref<Engine::AudioSource> _musicAudioSource;
  Engine::Ref<Engine::AudioSource> _sfxAudioSource;
};

}  // namespace Brinehold
