#pragma once

#include <string>

namespace Brinehold {

struct IslandPreset;

// A save can outlive an entry of the catalogue. These log such an id and find a substitute for it.
namespace SavedIds {

std::string AvatarOrDefault(const std::string& avatarId);
const IslandPreset& IslandOrDefault(const std::string& islandPresetId);

}  // namespace SavedIds
}  // namespace Brinehold
