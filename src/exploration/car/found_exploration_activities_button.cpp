#include "exploration/car/found_exploration_activities_button.h"

#include <utility>

#include "engine/scene/world.h"
#include "exploration/car/found_exploration_activities_popup.h"
#include "exploration/mini_games/mini_games_manager.h"
#include "shell/kit/kit.h"
#include "shell/popups/popup_manager.h"
#include "state/model/exploration.h"
#include "state/services/exploration_service.h"
#include "state/services/game_services_manager.h"

namespace Brinehold {
namespace {

ExplorationService& Service() { return GameServicesManager::Instance().GetExplorationService(); }

bool HasFinds() { return Service().GetExploration().HasAnyActivitiesFoundDuringCarExploration(); }

// On foot it is only in the way, unless a drive of an earlier day has left something.
bool IsWanted(bool hasFinds) { return hasFinds || Service().IsCarExplorationModeSelected(); }

}  // namespace

void FoundExplorationActivitiesButton::Build(Kit& ui) {
  BuildButton(ui, Sprite{"icons/chest"});
  RegisterNotificationCallback();
}

// Whether it is wanted is settled before the first frame, so that the buttons beside it never jump.
void FoundExplorationActivitiesButton::Awake() { SetActive(IsWanted(HasFinds())); }

void FoundExplorationActivitiesButton::InitButton() {
  ButtonWithNotification::InitButton();
  RefreshNotificationIcon(HasFinds(), /*showAnim=*/false);
}

// A hidden button does not start, and yet must come out for the finds of a drive made while the game was
// closed, so it listens from the moment it is made.
void FoundExplorationActivitiesButton::RegisterNotificationCallback() {
  if (std::exchange(_isListening, true)) return;
  Service().OnCarExplorationActivitiesChanged.Subscribe(*this, [this](bool hasFinds) {
    SetActive(IsWanted(hasFinds));
    RefreshNotificationIcon(hasFinds, /*showAnim=*/true);
  });
}

void FoundExplorationActivitiesButton::OnButtonClicked() {
  const auto miniGamesManager = Engine::FindFirst<MiniGamesManager>();
  if (!miniGamesManager) return;
  PopupManager::Show<FoundExplorationActivitiesPopup>(
      *miniGamesManager,
      [miniGamesManager](FoundExplorationActivitiesPopup& popup) { popup.Show(*miniGamesManager); });
}

}  // namespace Brinehold
