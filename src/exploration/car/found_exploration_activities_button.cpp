#include "exploration/car/found_exploration_activities_button.h"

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

}  // namespace

void FoundExplorationActivitiesButton::Build(Kit& ui) { BuildButton(ui, Sprite{"icons/chest"}); }

void FoundExplorationActivitiesButton::InitButton() {
  ButtonWithNotification::InitButton();
  Refresh(Service().GetExploration().HasAnyActivitiesFoundDuringCarExploration(), /*showAnim=*/false);
}

void FoundExplorationActivitiesButton::RegisterNotificationCallback() {
  Service().OnCarExplorationActivitiesChanged.Subscribe(
      *this, [this](bool hasFinds) { Refresh(hasFinds, /*showAnim=*/true); });
}

// On foot it is only in the way, unless a drive of an earlier day has left something.
void FoundExplorationActivitiesButton::Refresh(bool hasFinds, bool showAnim) {
  SetActive(hasFinds || Service().IsCarExplorationModeSelected());
  RefreshNotificationIcon(hasFinds, showAnim);
}

void FoundExplorationActivitiesButton::OnButtonClicked() {
  const auto miniGamesManager = Engine::FindFirst<MiniGamesManager>();
  if (!miniGamesManager) return;
  PopupManager::Show<FoundExplorationActivitiesPopup>(
      *miniGamesManager,
      [miniGamesManager](FoundExplorationActivitiesPopup& popup) { popup.Show(*miniGamesManager); });
}

}  // namespace Brinehold
