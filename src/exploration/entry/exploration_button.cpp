#include "exploration/entry/exploration_button.h"

#include "exploration/entry/exploration_popup.h"
#include "exploration/location/game_initialization_handler.h"
#include "exploration/tutorial/tutorial_manager.h"
#include "shell/popups/info_popup.h"
#include "shell/popups/popup_manager.h"
#include "shell/scenes/scene_loader.h"
#include "state/services/exploration_service.h"
#include "state/services/game_services_manager.h"
#include "state/util/constants.h"
#include "state/util/scene_index.h"

namespace Brinehold {
namespace {

constexpr float ButtonWidth = 520;

}  // namespace

void ExplorationButton::Build(Kit& ui) {
  ui.Button(Sprite{"icons/compass"}, "Explore", Tone::Gold, ButtonSize::Large)
      .Width(ButtonWidth)
      .OnClick(*this, &ExplorationButton::OnClick);
}

void ExplorationButton::OnClick() {
  if (GameServicesManager::Instance().IsInitialized() &&
      GameInitializationHandler::PermissionHandler().HasGrantedLocationPermission()) {
    PopupManager::Show<ExplorationPopup>(*this, [](ExplorationPopup& popup) { popup.Show(OnModeSelected); });
  } else {
    InfoPopup::ShowNotice(Constants::LocationPermissionPopupTitle, Constants::LocationPermissionPopupMessage);
  }
}

void ExplorationButton::OnModeSelected(ExplorationMode mode) {
  const auto load = [mode] { LoadGame(mode); };
  if (mode == ExplorationMode::CarMode) {
    TutorialManager::CarModeExploration(load);
  } else {
    TutorialManager::WalkModeExploration(load);
  }
}

void ExplorationButton::LoadGame(ExplorationMode mode) {
  const bool isFirstVoyage = TutorialManager::IsTutorialActive() && !TutorialManager::IsTutorialCompleted();
  if (!isFirstVoyage) GameServicesManager::Instance().GetExplorationService().StartExploration(mode);
  // The screen stays dark while the ship finds its place and the islands rise.
  SceneLoader::Instance().LoadScene(isFirstVoyage ? SceneIndex::Tutorial : SceneIndex::Game, {}, {},
                                    Constants::ThreeSeconds);
}

}  // namespace Brinehold
