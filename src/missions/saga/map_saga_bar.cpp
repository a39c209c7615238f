/*
 * Lays out the bar of an island's map and keeps its plus button in step with the energy. Build
 * creates the controls, and Start then fills in the island's name and subscribes to the energy.
 * The stars and energy panels are views of their own that the bar doesn't update. Going back loads
 * the archipelago and lets go of the map through the view loader.
 */
#include "missions/saga/map_saga_bar.h"

#include "missions/launch/mission_popup.h"
#include "missions/saga/energy_panel.h"
#include "missions/saga/map_saga_view_loader.h"
#include "missions/saga/stars_panel.h"
#include "missions/saga_service.h"
#include "shell/kit/kit.h"
#include "shell/scenes/scene_loader.h"
#include "state/data/common_game_assets.h"

namespace Brinehold {
namespace {

constexpr float BackButtonSize = 128;
constexpr float NameSize = 54;

}  // namespace

void MapSagaBar::Build(Kit& ui) {
  ui.Row([&] {
      ui.IconButton(Sprite{"shapes/left"}, Tone::Wood, BackButtonSize)
          .Name("BackButton")
          .OnClick(*this, &MapSagaBar::ReturnToArchipelago);
      // Grow gives the name the width that is left over, which pushes the panels and the plus
      // button to the far end.
      _islandName = ui.Label(Style::Banner).Name("IslandName").Grow().Margin({.Left = Theme::SmallGap});
      ui.View<StarsPanel>();
      ui.View<EnergyPanel>();
      _extraEnergyButton = ui.IconButton(Sprite{"shapes/plus"}, Tone::Go)
                               .Name("ExtraEnergyButton")
                               .OnClick(*this, &MapSagaBar::ShowExtraEnergyPopup);
    })
      .Gap(Theme::SmallGap)
      .AlignSelf(Ui::Align::Stretch, Ui::Align::End);
  _islandName->SetFontSize(NameSize);
  _islandName->SetAlignment(Engine::Text::Alignment::Left);
}

void MapSagaBar::Start() {
  _islandName->SetText(
      CommonGameAssets::GetMapSagaIslandPreset(SagaService().GetCurrentMapSagaIslandId()).IslandName);

  MapSaga& saga = SagaService().GetMapSaga();
  saga.OnEnergyChanged.Subscribe(*this, &MapSagaBar::SetupExtraEnergyButton);
  // The event tells only of changes, so the first state is set by hand through the same handler.
  SetupExtraEnergyButton(saga.Energy(), saga.HasMaxEnergy());
}

void MapSagaBar::SetupExtraEnergyButton(int /*energy*/, bool hasMaxEnergy) {
  // The plus is offered only while there is room for more energy.
  _extraEnergyButton->SetActive(!hasMaxEnergy);
}

void MapSagaBar::ShowExtraEnergyPopup() { MissionPopup::ShowExtraEnergyPopup(); }

void MapSagaBar::ReturnToArchipelago() {
  // The map is released in the callback given to the scene loader, not at the tap itself.
  SceneLoader::Instance().LoadScene(SceneIndex::Archipelago,
                                    Engine::Guarded(*this, [this] { _viewLoader->Release(); }));
}

}  // namespace Brinehold
