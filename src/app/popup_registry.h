#pragma once

namespace Brinehold {

class PopupManager;

// Tells the manager of every popup in the game.
void RegisterPopups(PopupManager& popups);

}  // namespace Brinehold
