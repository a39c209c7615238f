/*
 * Each parameterless method fixes one preset and sends it through PlayHaptic to the shared
 * VibrixManager.
 */
#pragma once

#include "state/services/general_services_manager.h"
#include "state/services/vibrix_manager.h"

namespace Brinehold {

// Lets a control's event play a vibration: Clicked.Subscribe(trigger, &HapticTrigger::PlaySelection).
class HapticTrigger : public Engine::Component {
 public:
  // Looks the manager up at every call, so GeneralServicesManager must have been assembled before
  // an event fires.
  void PlayHaptic(Engine::HapticPreset presetType) {
    GeneralServicesManager::Vibrix().TriggerHapticFeedback(presetType);
  }

  // An event without arguments cannot supply a preset, hence one method for each.
  void PlaySelection() { PlayHaptic(Engine::HapticPreset::Selection); }
  void PlaySoftImpact() { PlayHaptic(Engine::HapticPreset::SoftImpact); }
  void PlayLightImpact() { PlayHaptic(Engine::HapticPreset::LightImpact); }
  void PlayMediumImpact() { PlayHaptic(Engine::HapticPreset::MediumImpact); }
  void PlayHeavyImpact() { PlayHaptic(Engine::HapticPreset::HeavyImpact); }
  void PlaySuccess() { PlayHaptic(Engine::HapticPreset::Success); }
  void PlayFailure() { PlayHaptic(Engine::HapticPreset::Failure); }
};

}  // namespace Brinehold
