#include "exploration/entry/exploration_button.h"

#include "engine/scene/time.h"
#include "exploration/entry/exploration_popup.h"
#include "exploration/location/game_initialization_handler.h"
#include "exploration/tutorial/tutorial_manager.h"
#include "shell/popups/info_popup.h"
#include "shell/popups/popup_manager.h"
#include "shell/scenes/scene_loader.h"
#include "shell/toasts/game_notifications_controller.h"
#include "state/services/exploration_service.h"
#include "state/services/game_services_manager.h"
#include "state/util/constants.h"
#include "state/util/scene_index.h"

namespace Brinehold {
namespace {

constexpr float ButtonWidth = 520;
// The search for a first position gives up after its own time; this is a little more.
constexpr double LongestSearchSeconds = LocationSession::MaxWaitSeconds + 5;

void ShowPermissionNotice() {
  InfoPopup::ShowNotice(Constants::LocationPermissionPopupTitle, Constants::LocationPermissionPopupMessage);
}

}  // namespace

void ExplorationButton::Build(Kit& ui) {
  ui.Button(Sprite{"icons/compass"}, "Explore", Tone::Gold, ButtonSize::Large)
      .Width(ButtonWidth)
      .OnClick(*this, &ExplorationButton::OnClick);
}

void ExplorationButton::OnClick() {
  if (!GameInitializationHandler::PermissionHandler().HasGrantedLocationPermission()) {
    ShowPermissionNotice();
  } else if (GameServicesManager::Instance().IsInitialized()) {
    ShowModes();
  } else if (!_waitForBearings.IsRunning()) {
    _waitForBearings = StartRoutine(ShowModesOnceInitialized());
  }
}

// Right after the launch the first position may still be on its way, with the permission long given. The
// choice opens once the position is found, or once the search gives up.
Engine::Routine ExplorationButton::ShowModesOnceInitialized() {
  GameNotificationsController::Instance().ShowNotification(
      {"Taking our bearings...", Sprite{"icons/signal"}});
  const double giveUpAt = Engine::Time::UnscaledNow() + LongestSearchSeconds;
  co_await Engine::Until{[giveUpAt] {
    return GameServicesManager::Instance().IsInitialized() || Engine::Time::UnscaledNow() > giveUpAt;
  }};
  if (GameServicesManager::Instance().IsInitialized()) {
    ShowModes();
  } else {
    ShowPermissionNotice();
  }
}

void ExplorationButton::ShowModes() {
  PopupManager::Show<ExplorationPopup>(*this, [](ExplorationPopup& popup) { popup.Show(OnModeSelected); });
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
