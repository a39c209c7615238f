/*
 * Shows a waiting message until the player controller initialises, then hides itself, and changes
 * the message if locating fails.
 */
#include "exploration/hud/location_status_view.h"

#include "exploration/player/player_controller.h"
#include "shell/kit/kit.h"

namespace Brinehold {

LocationStatusView::LocationStatusView(PlayerController& playerController)
    : _playerController(playerController) {}

void LocationStatusView::Build(Kit& ui) {
  _status = ui.Chip(Sprite{"icons/signal"}, "Taking our bearings...").Untouchable();
  _playerController->OnInitialized.Subscribe(*this, [this] { SetActive(false); });
  // A failure only changes the text; the view stays active, so a later OnInitialized still hides
  // it.
  _playerController->OnLocationFailed.Subscribe(
      *this, [this] { _status->SetText("No position. Return to port and try again."); });
}

}  // namespace Brinehold
