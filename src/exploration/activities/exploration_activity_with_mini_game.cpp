/*
 * The common part of activities with a mini-game: it loads the model named by the preset, has the
 * derived class dress it, and supplies the view for the game. The activity completes early if the
 * car drives off or the player may skip the game.
 */
#include "exploration/activities/exploration_activity_with_mini_game.h"

#include "exploration/mini_games/mini_game_factory.h"
#include "exploration/objects/visual_loader.h"
#include "shell/effects/particle_effects.h"
#include "state/data/activity_presets.h"
#include "state/services/exploration_service.h"
#include "state/services/game_services_manager.h"
#include "state/services/monetization_service.h"

namespace Brinehold {

void ExplorationActivityWithMiniGame::OnCreated(Engine::Vec3 position, Engine::Object& currentTarget,
                                                int tier) {
  // Has to come first: it sets the preset that is read below and the position from which LookAt
  // turns.
  RandomExplorationActivity::OnCreated(position, currentTarget, tier);
  LoadVisual(ActivityPreset().VisualReference, [this] {
    ParticleEffects::Ripples(VisualsContainer().CreateChild("Ripples"));
    Dress(*GetVisualLoader().CurrentVisual());
  });
  GetObject().LookAt(currentTarget.Position());
}

void ExplorationActivityWithMiniGame::Start() {
  GameServicesManager& services = GameServicesManager::Instance();
  // Checked once, so an activity that starts in another mode does not listen for the car.
  if (!services.IsCarExplorationModeSelected()) return;
  services.GetExplorationService().OnCarExplorationStateChanged.Subscribe(
      *this, [this](CarExplorationState state) {
        if (state == CarExplorationState::Drive) ActivityCompleted();
      });
}

MiniGameView& ExplorationActivityWithMiniGame::GetMiniGameView() const {
  return MiniGameFactory::CreateView(GetRandomActivityType(), ActivityPreset());
}

bool ExplorationActivityWithMiniGame::TrySkipMiniGame() {
  if (!GameServicesManager::Instance().GetMonetizationService().ShouldSkipMiniGame(GetRandomActivityType()))
    return false;
  // This also releases the activity, so a caller that gets true has no game left to start.
  ActivityCompleted();
  return true;
}

}  // namespace Brinehold
