/*
 * Plays the sound, then the haptic, and returns before asking for either while no
 * GeneralServicesManager instance exists.
 */
#include "shell/kit/tap_feedback.h"

#include "state/services/general_services_manager.h"
#include "state/services/sounds_manager.h"
#include "state/services/vibrix_manager.h"

namespace Brinehold {

void PlayTapFeedback() {
  if (!GeneralServicesManager::InstanceExists()) return;
  GeneralServicesManager::Sounds().PlayButtonClickSfx();
  GeneralServicesManager::Vibrix().PlaySelectionHaptic();
}

}  // namespace Brinehold
