/*
 * Sets up a fishing spot with a few stray fish around it, and starts the fishing game when
 * ActivityHandler passes a click on. Unlike the chest and the survivor, it does not go through
 * MiniGamesManager, but spawns its own game controller.
 */
#include "exploration/activities/fishing_spot.h"

#include "engine/animation/animator.h"
#include "engine/render/model_instance.h"
#include "engine/scene/world.h"
#include "exploration/mini_games/fishing/fish_spot_animation_controller.h"
#include "exploration/mini_games/fishing/fishing_game_controller.h"
#include "exploration/mini_games/fishing/random_fish_mover.h"
#include "exploration/player/player_controller.h"
#include "shell/popups/popup_manager.h"
#include "state/data/activity_presets.h"
#include "state/data/common_game_assets.h"

namespace Brinehold {
namespace {

using namespace Engine;

constexpr const char* StrayFish[] = {"fish/snapper", "fish/butterfly", "fish/puffer"};
constexpr float StrayRadius = 3;
constexpr float StraySpeed = 1.2f;

}  // namespace

NotificationInfo FishingSpot::FishingNotificationInfo() {
  return {FishingSpotFoundNotificationDescription,
          CommonGameAssets::GetRandomActivityIcon(RandomActivityType::FishingSpot)};
}

const ExplorationActivityPreset& FishingSpot::LoadActivityPreset(int tier) {
  return CommonGameAssets::GetFishingSpotActivityPreset(tier);
}

void FishingSpot::OnCreated(Vec3 position, Object& currentTarget, int tier) {
  // Comes first because it loads the preset whose visual is requested next. The fish follow in the
  // callback, once that visual is there.
  RandomExplorationActivity::OnCreated(position, currentTarget, tier);
  LoadVisual(ActivityPreset().VisualReference, [this] { AddStrayFish(); });
}

void FishingSpot::AddStrayFish() {
  // The controller's object is the parent of the fish, one of each model, and itself hangs under
  // the visuals container.
  Object& shoal = Spawn<FishSpotAnimationController>(&VisualsContainer()).GetObject();
  for (const char* model : StrayFish) {
    Object& fish = SpawnModel(model, &shoal);
    fish.Add<Animator>();
    fish.Add<RandomFishMover>(StrayRadius, StraySpeed);
  }
}

void FishingSpot::OnFishingSuccess(const ExplorationActivityPreset& preset) {
  // A catch needs none of the survivor steps in ActivityHandler::OnActivityRewardsReceived.
  PopupManager::ShowRewardsView(preset.GetCombinedRewards());
}

void FishingSpot::OnFishingSpotClicked() {
  // There must be a PlayerController in the world, since the result is dereferenced unchecked.
  Spawn<FishingGameController>().Set(*this, *FindFirst<PlayerController>());
}

}  // namespace Brinehold
