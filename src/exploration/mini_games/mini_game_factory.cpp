/*
 * Builds the two halves of a mini-game, the view in the world and the controls on screen, and
 * connects them. The view comes first, because CreateController needs it to link the game's
 * feedback. The activity type picks the view, while the preset's settings pick the controls, so
 * the two have to match.
 */
#include "exploration/mini_games/mini_game_factory.h"

#include "exploration/mini_games/hit_target/chest_mini_game_view.h"
#include "exploration/mini_games/hit_target/hit_target_mini_game_controller.h"
#include "exploration/mini_games/power_charge/power_charge_mini_game_controller.h"
#include "exploration/mini_games/power_charge/survivor_mini_game_view.h"
#include "shell/kit/kit.h"
#include "state/data/activity_presets.h"

namespace Brinehold {

MiniGameView& MiniGameFactory::CreateView(RandomActivityType type, const ExplorationActivityPreset& preset) {
  MiniGameView* view = nullptr;
  if (type == RandomActivityType::Survivor) {
    view = &Engine::Spawn<SurvivorMiniGameView>();
  } else {
    // Any type other than Survivor gets a chest.
    view = &Engine::Spawn<ChestMiniGameView>();
  }
  view->InitView(preset.VisualReference);
  return *view;
}

MiniGameController& MiniGameFactory::CreateController(Kit& ui, const ExplorationActivityPreset& preset,
                                                      MiniGameView& view) {
  // The cast is to a reference, so a preset without mini-game settings throws std::bad_cast.
  const MiniGameSettings& settings =
      dynamic_cast<const IActivityWithMiniGamePreset&>(preset).GetMiniGameSettings();
  // The static casts rely on GetMiniGameType naming the real settings type.
  if (settings.GetMiniGameType() == MiniGameType::PowerCharge) {
    return *ui.View<PowerChargeMiniGameController>(static_cast<const PowerChargeMiniGameSettings&>(settings),
                                                   view.GetObject().Get<IPowerChargeMiniGameView>());
  }

  auto& controller =
      *ui.View<HitTargetMiniGameController>(static_cast<const HitTargetMiniGameSettings&>(settings));
  // Throws as well if a hit-target game is paired with another view.
  auto& chest = dynamic_cast<ChestMiniGameView&>(view);
  controller.GetMiniGame().OnAttemptFailed.Subscribe(chest, &ChestMiniGameView::OnAttemptFailed);
  controller.GetMiniGame().OnAttemptSuccess.Subscribe(chest, &ChestMiniGameView::OnAttemptSuccess);
  return controller;
}

}  // namespace Brinehold
