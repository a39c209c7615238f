#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/sprite.h"
#include "state/data/avatar_info.h"
#include "state/data/crew_member_preset.h"
#include "state/data/game_constants.h"
#include "state/data/island_preset.h"
#include "state/data/item_preset.h"
#include "state/data/ship_preset.h"
#include "state/util/enums.h"

namespace Brinehold {

struct ChestActivityPreset;
struct ExplorationActivityPreset;
struct FishingSpotActivityPreset;
struct MapSagaIslandPreset;
struct MapSagaLevelData;
struct PiratesActivityPreset;
struct QuestsPreset;
struct SoundsPreset;
struct SurvivorActivityPreset;

// The way to everything in assets/data. What it hands out never changes and outlives the game, so
// pointers to presets may be kept. A null pointer means that there is no such entry.
namespace CommonGameAssets {

const GameConstants& GetGameConstants();
const QuestsPreset& GetQuestsPreset();
const SoundsPreset& GetSoundsPreset();

// Pictures and colours. Loading makes sure that every value has one.
Engine::Sprite GetCurrencyIcon(CurrencyType currency);
Engine::Sprite GetRandomActivityIcon(RandomActivityType activity);
Engine::Sprite GetIslandIcon();
Engine::Sprite GetXpIcon();
Engine::Sprite GetQuestsIcon();
Engine::Sprite GetShipStatIcon(ShipStatType stat);
Engine::Sprite GetSkillTraitIcon(CaptainSkillTrait trait);
Engine::Sprite GetSkillTypeIcon(NavigationSkillType skill);
Engine::Sprite GetSkillTypeIcon(CombatSkillType skill);
Engine::Sprite GetSkillTypeIcon(LeadershipSkillType skill);
Engine::Sprite GetRarityFrame(Rarity rarity);
Engine::Color GetRarityColor(Rarity rarity);
const std::map<CaptainSkillTrait, Engine::Color>& CaptainSkillsColorMap();

// Goods.
const std::vector<ItemPreset>& GetAvailableItems();
// Ignores letter case, and logs an error for an unknown id.
const ItemPreset* GetItemPreset(std::string_view itemId);
// Any droppable goods up to that rarity and from that source. Their drop chance is not applied.
const ItemPreset* GetDroppableRandomItem(std::optional<Rarity> rarity,
                                         std::optional<SpecialArea> itemSource = std::nullopt,
                                         const std::vector<std::string>& exceptions = {});
// A new draw at every call.
Rarity GetCurrentRarityTier(int playerLevel);
inline Rarity GetCurrentTier(int playerLevel) { return GetCurrentRarityTier(playerLevel); }

// Activities. A tier that has no preset, such as this one, stands for a random tier.
inline constexpr int AnyTier = -1;
const ChestActivityPreset& GetChestActivityPreset(int tier);
const SurvivorActivityPreset& GetSurvivorActivityPreset(int tier);
const FishingSpotActivityPreset& GetFishingSpotActivityPreset(int tier);
const PiratesActivityPreset& GetPiratesActivityPreset(int tier);
// Null for pirates, who have to be fought.
const ExplorationActivityPreset* GetRandomActivityPreset(RandomActivityType activity);

// Islands of the real-world map.
const IslandPreset& GetAnchorIslandPreset();
const IslandPreset* GetIslandPreset(std::string_view id);
const IslandPreset& GetRandomIslandPreset();

// Portraits.
const std::vector<AvatarInfo>& GetAllAvatars();
std::vector<std::string> GetAllAvatarsIds();
// Logs an error for an unknown id.
const AvatarInfo* GetAvatarInfo(std::string_view avatarId);
const AvatarInfo& GetFirstAvatarInfo();
std::string GetRandomAvatarId();

// The map saga. An island's id is its position; an unknown id throws std::out_of_range.
const std::vector<MapSagaIslandPreset>& GetMapSagaIslandPresets();
const MapSagaIslandPreset& GetMapSagaIslandPreset(int id);
const MapSagaLevelData& GetMapSagaLevelData(int islandId, int levelId);

// Ships.
const std::vector<ShipPreset>& GetAllShips();
const ShipPreset* GetShipPreset(std::string_view shipId);
// The first ship marked as the default, or else the cheapest.
std::string GetDefaultPlayerShipId();

// Crew.
const std::vector<CrewMemberPreset>& GetAllAvailableCrewMembers();
std::vector<const CrewMemberPreset*> GetAvailableCrewMembers(std::optional<CrewMemberType> type);
const CrewMemberPreset& GetARandomCrewMemberOfType(CrewMemberType type);
const CrewMemberUpdatePreset& GetCrewMemberUpdatesPreset();

}  // namespace CommonGameAssets
}  // namespace Brinehold
