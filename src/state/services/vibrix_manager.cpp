/*
 * Plays a haptic preset on the current device if the component is enabled; without device support,
 * each request logs a warning, even when disabled.
 */
#include "state/services/vibrix_manager.h"

#include "engine/core/log.h"
#include "platform/device.h"

namespace Brinehold {

void VibrixManager::TriggerHapticFeedback(Engine::HapticPreset presetType) const {
  Engine::IHaptics& haptics = Engine::CurrentDevice().Haptics;
  if (!haptics.IsSupported()) {
    Engine::Console::Warning("Haptic geri bildirim desteklenmiyor.");
    return;
  }
  if (_isHapticsEnabled) haptics.Play(presetType);
}

}  // namespace Brinehold
