/*
 * Shows a help button for the exploration mode that was selected at start, and hides it once that
 * mode's help is marked as seen. The mode is read once in Start, and both the visibility test and
 * the click use that stored value.
 */
#include "exploration/hud/help_button.h"

#include "exploration/tutorial/tutorial_manager.h"
#include "shell/kit/kit.h"
#include "state/services/exploration_service.h"
#include "state/services/game_services_manager.h"

namespace Brinehold {

void HelpButton::Build(Kit& ui) {
  ui.IconButton(Sprite{"icons/help"}, Tone::Sea).OnClick(*this, &HelpButton::OnClick);
}

void HelpButton::Start() {
  _mode = GameServicesManager::Instance().GetExplorationService().SelectedExplorationMode();
  HideButton();
}

void HelpButton::HideButton() {
  const bool isOffered =
      (_mode == ExplorationMode::WalkingMode && !TutorialManager::IsWalkModeHelpHasSeen()) ||
      (_mode == ExplorationMode::CarMode && !TutorialManager::IsCarModeHelpHasSeen());
  SetActive(isOffered);
}

void HelpButton::OnClick() {
  // Hiding is a fresh test of the seen flags, so the button stays if the help ended without being
  // marked as seen.
  const auto onCompleted = Engine::Guarded(*this, [this] { HideButton(); });
  if (_mode == ExplorationMode::CarMode) TutorialManager::CarModeHelp(onCompleted);
  if (_mode == ExplorationMode::WalkingMode) TutorialManager::WalkModeHelp(onCompleted);
}

}  // namespace Brinehold
