/*
 * Puts an island's model on the map, adds views to its stones, sites and ruins, and fills them
 * with the player's progress. Assemble must run before Load, which walks the lists of views made
 * there. Views, stones, regions and sites are matched by their position in these lists, not by a
 * key, so their orders have to agree. Load ends by laying clouds over regions with no open level
 * and asking a riddle that is still waiting.
 */
#include "missions/saga/map_saga_view.h"

#include <algorithm>
#include <limits>

#include "missions/saga/level_view.h"
#include "missions/saga/map_marker.h"
#include "missions/saga/region_popup.h"
#include "missions/saga/ruins.h"
#include "missions/saga/simple_clouds.h"
#include "missions/saga/special_area_view.h"
#include "missions/saga_service.h"
#include "shell/kit/kit.h"
#include "shell/popups/popup_manager.h"
#include "shell/ship/ship_model.h"
#include "state/data/map_saga_presets.h"

namespace Brinehold {
namespace {

using namespace Engine;

const Bounds ViewLimits{{-25, 0, -36}, {25, 0, 36}};
const Vec3 LevelButtonOffset{0, 2, 0};
const Vec3 AreaMarkerOffset{22, 4, -1};
const Vec3 RuinsMarkerOffset{0, 8, 19};
constexpr float WidestMarkerX = 31;  // Any further out, and it is cut off by the edge of the screen.
constexpr float ShipScale = 1.5f;
constexpr float ShipHeading = 125;  // Away from the pier, with its sails to the camera.

// One bank on either side of a region, which leaves a glimpse of the road between them.
constexpr SimpleClouds::Settings RegionClouds{
    .CloudCount = 10, .AreaSize = {18, 12}, .CloudSize = {4, 6.5f}, .AreaHeight = {12, 19}};
constexpr float CloudBankSpacing = 36;

}  // namespace

void MapSagaView::Assemble() {
  _island = SpawnSagaIsland(_preset, GetObject());
  Object& ship = Spawn<ShipModel>(_island.Berth.Get()).GetObject();
  ship.SetLocalScale(ShipScale);
  // Mirrors the heading by the side the berth is on: 125 degrees at x = 10, -125 at x = -10.
  ship.SetRotation(Euler(0, ship.Position().x > 0 ? ShipHeading : -ShipHeading, 0));

  // Views are stored in the order of the stones, and Load takes a view's index as its level id.
  for (const Ref<Object>& stone : _island.LevelStones)
    MapMarker::Pin(*stone, LevelButtonOffset, [&](Kit& ui) { _levelViews.push_back(ui.View<LevelView>()); });
  for (const Ref<Object>& building : _island.SpecialAreas)
    _specialAreaViews.emplace_back(building->Parent()->Add<SpecialAreaView>(building, FreeSideOf(*building)));
  _ruins = _island.Ruins->Parent()->Add<Ruins>(_island.Ruins, RuinsMarkerOffset);
}

// The road bends round every clearing, and leaves it open on one side.
Vec3 MapSagaView::FreeSideOf(const Object& building) const {
  // The distance from a marker at this offset to the nearest level stone. The larger it is, the
  // freer that side.
  const auto roomAt = [&](Vec3 offset) {
    float room = std::numeric_limits<float>::max();
    for (const Ref<Object>& stone : _island.LevelStones)
      room = std::min(room, glm::distance(stone->Position(), building.Position() + offset));
    return room;
  };
  const Vec3 right = AreaMarkerOffset;
  const Vec3 left{-right.x, right.y, right.z};
  // Only a greater distance picks the right side, so a tie goes to the left.
  Vec3 offset = roomAt(right) > roomAt(left) ? right : left;
  const float middle = building.Position().x;
  // Clamps the marker's place on the map, then turns it back into an offset. A building at x = 12
  // with its marker on the right would reach 34. That is cut to 31, so the offset shrinks from 22
  // to 19.
  offset.x = std::clamp(middle + offset.x, -WidestMarkerX, WidestMarkerX) - middle;
  return offset;
}

void MapSagaView::Load(int islandId) {
  for (int levelId = 0; levelId < std::ssize(_levelViews); ++levelId)
    _levelViews[levelId]->Setup(levelId, islandId);

  auto view = _specialAreaViews.begin();
  // The iterator moves on once for each region without a check against the end, so there must be
  // at least as many site views as regions.
  for (auto& [regionId, area] : SagaService().GetIslandRegions(islandId))
    (*view++)->Init(area, islandId, regionId);

  _ruins->SetupRuins(islandId, _preset.Ruins);
  CoverUnreachedRegions(islandId);
  AskUnaskedRiddle(islandId);
}

// A riddle that the game died on, or died before asking, is asked when the island is shown again.
void MapSagaView::AskUnaskedRiddle(int islandId) {
  // Only the first riddle in the list is asked at a showing. If its id matches no region of the
  // preset, nothing is asked.
  const std::vector<std::string>& riddles = SagaService().GetMapSaga().GetIsland(islandId).UnaskedRiddles();
  if (riddles.empty()) return;
  const MapSagaIslandRegion* region = _preset.FindRegion(riddles.front());
  if (!region) return;
  PopupManager::Show<RegionPopup>(*this, [region](RegionPopup& popup) { popup.ShowPopup(*region); });
}

void MapSagaView::CoverUnreachedRegions(int islandId) {
  const MapSagaIsland& progress = SagaService().GetMapSaga().GetIsland(islandId);
  for (size_t index = 0; index < _preset.Regions.size(); ++index) {
    const auto isOpenHere = [&](const MapSagaLevelData& level) {
      // Compares addresses, which works because both sides point into the same preset.
      return _preset.FindRegion(level.RegionId) == &_preset.Regions[index] &&
             progress.IsLevelUnlocked(level.LevelId);
    };
    // One unlocked level is enough to keep the whole region clear.
    if (std::any_of(_preset.Levels.begin(), _preset.Levels.end(), isOpenHere)) continue;

    // A region and its site share an index, so the site's z tells where the clouds go. The two
    // banks stand at x = -36 and x = 36.
    const float latitude = _island.SpecialAreas[index]->Position().z;
    for (const float side : {-CloudBankSpacing, CloudBankSpacing}) {
      auto& clouds = Spawn<SimpleClouds>(&GetObject(), RegionClouds);
      clouds.GetObject().SetPosition({side, 0, latitude});
      clouds.ShowClouds(false);
    }
  }
}

Bounds MapSagaView::CameraBounds() const { return ViewLimits; }

Vec3 MapSagaView::CameraRigStartingPosition(int islandId) const {
  // Looks one level ahead and takes level 0 for granted. With levels 0 to 3 unlocked it stops at
  // 3, and the camera starts level with that stone, at x = 0.
  int levelId = 0;
  while (SagaService().IsCurrentMapSagaIslandLevelUnlocked(islandId, levelId + 1)) ++levelId;
  return {0, 0, _island.LevelStones.at(levelId)->Position().z};
}

}  // namespace Brinehold
