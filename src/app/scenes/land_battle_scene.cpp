/*
 * Starts a land battle stage with pointers to the catalogue's own map presets, which must outlive
 * their use.
 */
#include "app/scenes/scenes.h"
#include "missions/land/land_battle_stage.h"
#include "state/data/catalogue.h"

namespace Brinehold {

void BuildLandBattleScene(const AppOptions&) {
  std::vector<const LandMapPreset*> maps;
  for (const LandMapPreset& map : Catalogue::Instance().LandBattles.Maps) maps.push_back(&map);
  SpawnLandBattleStage(std::move(maps));
}

}  // namespace Brinehold
