/*
 * Puts a check of the cabin before the mini-game: with room, the click goes on as usual, and
 * without it a popup asks first.
 */
#include "exploration/activities/survivor.h"

#include "exploration/animations/boat_drift.h"
#include "exploration/animations/survivor_animation.h"
#include "shell/popups/info_popup.h"
#include "state/data/activity_presets.h"
#include "state/data/common_game_assets.h"
#include "state/services/game_services_manager.h"
#include "state/services/ship_service.h"
#include "state/util/constants.h"

namespace Brinehold {

NotificationInfo Survivor::SurvivorNotificationInfo() {
  return {SurvivorFoundNotificationDescription,
          CommonGameAssets::GetRandomActivityIcon(RandomActivityType::Survivor)};
}

const ExplorationActivityPreset& Survivor::LoadActivityPreset(int tier) {
  return CommonGameAssets::GetSurvivorActivityPreset(tier);
}

void Survivor::Dress(Engine::Object& model) {
  model.Add<BoatDrift>(BoatDrift::Flotsam());
  // Kept so that a full cabin can play the defeat later.
  _animation = model.Add<SurvivorAnimation>(GetObject());
}

bool Survivor::CanRescueSurvivor() {
  return GameServicesManager::Instance().GetShipService().HasSpaceInCabin();
}

void Survivor::OnActivityClicked() {
  if (CanRescueSurvivor()) {
    // Only this path raises OnClicked, so ActivityHandler hears nothing of a survivor who finds no
    // room.
    ExplorationActivityWithMiniGame::OnActivityClicked();
    return;
  }
  // Interaction stays on while the popup asks, and is switched off only on confirmation.
  InfoPopup::Ask(*this, {.Title = Constants::ShipsCabinFullPopupTitle,
                         .Message = Constants::ShipsCabinPopupMessage,
                         .OnConfirmed = [this] { OnShipsCabinFull(); }});
}

void Survivor::OnShipsCabinFull() {
  SetInteractionState(false);
  // Empty until the model has loaded and been dressed, which a tap may precede.
  if (_animation) _animation->ShowDefeatAnimation();
}

}  // namespace Brinehold
