/*
 * Offers named shortcuts for haptic presets, all passing through TriggerHapticFeedback, so the
 * device check and the enabled flag apply to each of them.
 */
#pragma once

#include "engine/scene/component.h"
#include "platform/haptics.h"

namespace Brinehold {

// Short vibrations.
class VibrixManager : public Engine::Component {
 public:
  // No method here changes the flag, so the value given at construction stays in force.
  explicit VibrixManager(bool isHapticsEnabled = true) : _isHapticsEnabled(isHapticsEnabled) {}

  // Returns nothing, so a caller cannot tell a played vibration from a skipped one.
  void TriggerHapticFeedback(Engine::HapticPreset presetType) const;

  void PlaySelectionHaptic() const { TriggerHapticFeedback(Engine::HapticPreset::Selection); }
  void PlaySoftImpactHaptic() const { TriggerHapticFeedback(Engine::HapticPreset::SoftImpact); }
  void PlayLightImpactHaptic() const { TriggerHapticFeedback(Engine::HapticPreset::LightImpact); }
  void PlayMediumImpactHaptic() const { TriggerHapticFeedback(Engine::HapticPreset::MediumImpact); }
  void PlayHeavyImpactHaptic() const { TriggerHapticFeedback(Engine::HapticPreset::HeavyImpact); }
  void PlaySuccessHaptic() const { TriggerHapticFeedback(Engine::HapticPreset::Success); }
  void PlayFailureHaptic() const { TriggerHapticFeedback(Engine::HapticPreset::Failure); }

 private:
  bool _isHapticsEnabled;
};

}  // namespace Brinehold
