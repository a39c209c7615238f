#include "app/popup_registry.h"

#include "shell/popups/info_popup.h"
#include "shell/popups/popup_manager.h"
#include "shell/settings/settings_popup.h"

namespace Brinehold {

// The top bar stays in front of the popups in which the player spends or earns.
void RegisterPopups(PopupManager& popups) {
  // One popup to a line.
  popups.Register<InfoPopup>();
  popups.Register<SettingsPopup>();
}

}  // namespace Brinehold
