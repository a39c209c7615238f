/*
 * Passes presses on to the game's OnTap, but only between SetInit and Release.
 */
#include "exploration/mini_games/mini_game_controller.h"

#include "engine/ui/label.h"
#include "engine/ui/rect.h"

namespace Brinehold {

void MiniGameController::Awake() { GetObject().Get<Ui::Rect>()->SetHitArea(true); }

void MiniGameController::OnPointerDown(const Ui::Pointer&) {
  if (_isInit) OnTap();
}

void MiniGameController::RefreshText(std::string_view text) { descText->SetText(text); }

void MiniGameController::Release() {
  // Cleared first, so a press that still arrives is ignored.
  _isInit = false;
  Engine::Destroy(GetObject());
}

}  // namespace Brinehold
