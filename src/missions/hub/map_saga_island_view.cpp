/*
 * Shows one saga island in the hub and leads to its map. Assemble builds an empty container, the
 * clouds and a box to tap; Init then receives the island and either spawns its model and hides the
 * clouds or keeps it covered. Whether the island is unlocked decides the look, the sign's content
 * and whether a tap counts. Init has to come after Assemble, since it uses the container and the
 * clouds.
 */
#include "missions/hub/map_saga_island_view.h"

#include <fmt/core.h>

#include "engine/physics/collider.h"
#include "missions/saga/map_marker.h"
#include "missions/saga/map_tap.h"
#include "missions/saga/saga_island_model.h"
#include "missions/saga/simple_clouds.h"
#include "missions/saga_service.h"
#include "shell/hub/hub_scenery.h"
#include "shell/kit/kit.h"
#include "shell/kit/tap_feedback.h"
#include "shell/scenes/scene_loader.h"
#include "state/data/common_game_assets.h"
#include "state/data/map_saga_presets.h"
#include "state/util/helmforge_constants.h"

namespace Brinehold {
namespace {

using namespace Engine;

const Vec3 IslandSize{66, 16, 96};
const Vec3 SignOffset{0, 0, -52};
constexpr float SignPull = 0.4f;  // Towards the middle, away from the buttons at the sides of the screen.
constexpr float SignIconSize = 56;
constexpr Ui::Insets SignPadding{22, 8, 26, 10};
constexpr SimpleClouds::Settings IslandClouds{
    .CloudCount = 26, .AreaSize = {30, 40}, .CloudSize = {6, 11}, .AreaHeight = {3, 16}};

// The most stars the island can give, used as the goal on an open island's sign.
int StarsOn(const MapSagaIslandPreset& island) {
  int stars = 0;
  for (const MapSagaLevelData& level : island.Levels) stars += level.TotalStars();
  return stars;
}

}  // namespace

void MapSagaIslandView::Assemble() {
  Object& island = GetObject();
  _visualsContainer = island.CreateChild("VisualsContainer");
  _visualsContainer->SetLocalScale(HubScenery::SagaIslandScale);
  _clouds = Spawn<SimpleClouds>(&island, IslandClouds);
  island.SetLayer(HelmforgeConstants::Layers::Clickable);
  island.Add<BoxCollider>(IslandSize, Axis::Up * (IslandSize.y / 2));
}

void MapSagaIslandView::Init(const MapSagaIsland* island) {
  _mapSagaIsland = island;
  // IsIslandUnlocked reads the stored pointer, so that has to be set before this.
  _visualsContainer->SetActive(IsIslandUnlocked());
  if (IsIslandUnlocked()) {
    SpawnSagaIsland(CommonGameAssets::GetMapSagaIslandPreset(island->IslandId()), *_visualsContainer);
    _clouds->HideClouds(true);
  } else {
    _clouds->ShowClouds(false);
  }
  // The sign moves toward x = 0 by 0.4 of the island's own x: an island at x = 50 has its sign 20
  // to the left, one at -50 has it 20 to the right.
  const Vec3 signOffset = SignOffset - Axis::Right * (SignPull * GetObject().Position().x);
  // BuildSign reads the island through the pointer, so a site without one gets no sign.
  if (island) MapMarker::Pin(GetObject(), signOffset, [this](Kit& ui) { BuildSign(ui); });
}

// An open island shows its name and its stars, a locked one how many stars it asks for.
void MapSagaIslandView::BuildSign(Kit& ui) const {
  const MapSagaIslandPreset& preset = CommonGameAssets::GetMapSagaIslandPreset(_mapSagaIsland->IslandId());
  const bool isOpen = IsIslandUnlocked();
  // The two figures change meaning together: an open island counts its own stars against all it
  // offers, a locked one the stars of the whole saga against its price.
  const int stars = isOpen ? _mapSagaIsland->GetTotalIslandStars() : SagaService().GetTotalStarsCount();
  const int goal = isOpen ? StarsOn(preset) : preset.StarsRequiredToUnlock;
  ui.Row([&] {
      ui.Icon(Sprite{isOpen ? "icons/swords" : "icons/lock"}, SignIconSize);
      ui.Column([&] {
          if (isOpen) ui.Label(Style::Hud, preset.IslandName);
          ui.IconLabel(Sprite{"currency/star"}, Style::HudSmall,
                       fmt::format(Constants::ProgressSourceText, stars, goal));
        }).Align(Ui::Align::Start);
    })
      .Name("IslandSign")
      .Gap(Theme::SmallGap)
      .Padding(SignPadding)
      .Background(Theme::Chip, Theme::Radius);
}

bool MapSagaIslandView::IsIslandUnlocked() const { return _mapSagaIsland && _mapSagaIsland->IsUnlocked(); }

void MapSagaIslandView::OnPointerClick(const Ui::Pointer& pointer) {
  // Being interactable also means that there is an island, which makes the pointer below good to
  // use. A tap during a scene load is dropped, so a second tap starts no second load.
  if (!IsInteractable() || !IsMapTap(pointer) || SceneLoader::Instance().IsLoading()) return;
  SagaService().OnMapSagaIslandSelected(_mapSagaIsland->IslandId());
  SceneLoader::Instance().LoadScene(SceneIndex::MapSaga, {}, {}, Constants::OneSecond);
  PlayTapFeedback();
}

}  // namespace Brinehold
