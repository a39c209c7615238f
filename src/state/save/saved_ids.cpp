/*
 * Checks ids read from a save against the catalogue and returns a random entry in place of one it
 * lacks.
 */
#include "state/save/saved_ids.h"

#include "engine/core/log.h"
#include "state/data/common_game_assets.h"

namespace Brinehold::SavedIds {

std::string AvatarOrDefault(const std::string& avatarId) {
  return CommonGameAssets::GetAvatarInfo(avatarId) ? avatarId : CommonGameAssets::GetRandomAvatarId();
}

const IslandPreset& IslandOrDefault(const std::string& islandPresetId) {
  if (const IslandPreset* preset = CommonGameAssets::GetIslandPreset(islandPresetId)) return *preset;
  Engine::Log::Error("Saved island kind {id} no longer exists", islandPresetId);
  // The pick is random, so repeated calls with one lost id may differ.
  return CommonGameAssets::GetRandomIslandPreset();
}

}  // namespace Brinehold::SavedIds
