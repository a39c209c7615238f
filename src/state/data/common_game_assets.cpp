/*
 * Answers the game's questions about its data, from single icons to random picks, by reading the
 * catalogue in force at the moment of the call. The references and pointers to presets lead into
 * that catalogue and not to copies, so they must not outlive it. Lookups differ in how they treat
 * a missing entry: some return null, some throw, and the activity tiers fall back to a random one.
 */
#include "state/data/common_game_assets.h"

#include <algorithm>
#include <iterator>

#include "engine/core/log.h"
#include "state/data/catalogue.h"
#include "state/util/collections_extensions.h"
#include "state/util/randomizer.h"
#include "state/util/text_extensions.h"

namespace Brinehold::CommonGameAssets {
namespace {

const Catalogue& Data() { return Catalogue::Instance(); }

// An entry itself, not a copy. Loading has made sure that there is one.
template <class Range>
const auto& AnyOf(const Range& range) {
  // The upper bound has to be exclusive: three entries pass 0 and 3, and an offset of 3 would be
  // the end iterator. An empty range has nothing to return.
  return *std::next(range.begin(), Randomizer::GetRandomNumber(0, static_cast<int>(range.size())));
}

template <class Preset>
const Preset& OfTier(const std::map<int, Preset>& tiers, int tier) {
  const auto entry = tiers.find(tier);
  // A tier without an entry gets one picked at random. With tiers 1 to 3 in the map, tier 2 gives
  // its own preset and tier 9 gives any of the three.
  return entry != tiers.end() ? entry->second : AnyOf(tiers).second;
}

// Takes the id field as a member pointer, so one search serves islands, avatars and ships. The
// match is exact in case, the first of two equal ids wins, and null means that there is none.
template <class Preset>
const Preset* FindById(const std::vector<Preset>& presets, std::string Preset::*idField,
                       std::string_view id) {
  for (const Preset& preset : presets) {
    if (preset.*idField == id) return &preset;
  }
  return nullptr;
}

}  // namespace

const GameConstants& GetGameConstants() { return Data().Constants; }
const QuestsPreset& GetQuestsPreset() { return Data().Quests; }
const SoundsPreset& GetSoundsPreset() { return Data().Sounds; }

// This and the other map lookups for icons and colours use at(), which throws std::out_of_range
// for a key that the data leaves out.
Engine::Sprite GetCurrencyIcon(CurrencyType currency) { return Data().Icons.Currencies.at(currency); }
Engine::Sprite GetRandomActivityIcon(RandomActivityType activity) {
  return Data().Icons.RandomActivities.at(activity);
}
Engine::Sprite GetIslandIcon() { return Data().Icons.Island; }
Engine::Sprite GetXpIcon() { return Data().Icons.Xp; }
Engine::Sprite GetQuestsIcon() { return Data().Icons.Quests; }
Engine::Sprite GetShipStatIcon(ShipStatType stat) { return Data().Icons.ShipStats.at(stat); }
Engine::Sprite GetSkillTraitIcon(CaptainSkillTrait trait) { return Data().Icons.SkillTraits.at(trait); }
Engine::Sprite GetSkillTypeIcon(NavigationSkillType skill) { return Data().Icons.NavigationSkills.at(skill); }
Engine::Sprite GetSkillTypeIcon(CombatSkillType skill) { return Data().Icons.CombatSkills.at(skill); }
Engine::Sprite GetSkillTypeIcon(LeadershipSkillType skill) { return Data().Icons.LeadershipSkills.at(skill); }
Engine::Sprite GetRarityFrame(Rarity rarity) { return Data().Icons.RarityFrames.at(rarity); }
Engine::Color GetRarityColor(Rarity rarity) { return Data().Icons.RarityColors.at(rarity); }

const std::map<CaptainSkillTrait, Engine::Color>& CaptainSkillsColorMap() {
  // Static, because the function returns a reference that has to stay valid after the call.
  static const std::map<CaptainSkillTrait, Engine::Color> colors = {
      {CaptainSkillTrait::Navigation, {0.1176471f, 0.5647059f, 1, 1}},
      {CaptainSkillTrait::Combat, {1, 0.2705882f, 0, 1}},
      {CaptainSkillTrait::Leadership, {1, 0.8036667f, 0.2039216f, 1}},
  };
  return colors;
}

const std::vector<ItemPreset>& GetAvailableItems() { return Data().Items; }

const ItemPreset* GetItemPreset(std::string_view itemId) {
  for (const ItemPreset& item : Data().Items) {
    // Item ids match in any case, unlike the ids that go through FindById.
    if (TextExtensions::EqualsIgnoreCase(item.ItemId, itemId)) return &item;
  }
  Engine::Log::Error("Item with id {itemId} doesn't exists", itemId);
  return nullptr;
}

// Gathers pointers to the items that pass each filter, then picks one of them. An empty optional
// turns its filter off.
const ItemPreset* GetDroppableRandomItem(std::optional<Rarity> rarity, std::optional<SpecialArea> itemSource,
                                         const std::vector<std::string>& exceptions) {
  std::vector<const ItemPreset*> candidates;
  for (const ItemPreset& item : Data().Items) {
    if (!item.IsDroppable || CollectionsExtensions::Contains(exceptions, item.ItemId)) continue;
    if (itemSource && !item.IsItemSource(*itemSource)) continue;
    // The rarity is a ceiling, not an exact match: an item of equal or lower rarity stays in.
    if (rarity && item.Rarity > *rarity) continue;
    candidates.push_back(&item);
  }
  // The filters may leave the list empty, and GetRandomElement then decides what comes back.
  return Randomizer::GetRandomElement(candidates);
}

Rarity GetCurrentRarityTier(int playerLevel) { return Data().Constants.GetCurrentRarityTier(playerLevel); }

const ChestActivityPreset& GetChestActivityPreset(int tier) {
  // Two steps: a tier holds a list of chests, so the tier is settled first and a chest is then
  // picked from it at random.
  return AnyOf(OfTier(Data().Activities.Chests, tier));
}

const SurvivorActivityPreset& GetSurvivorActivityPreset(int tier) {
  return OfTier(Data().Activities.Survivors, tier);
}

const FishingSpotActivityPreset& GetFishingSpotActivityPreset(int tier) {
  return OfTier(Data().Activities.FishingSpots, tier);
}

const PiratesActivityPreset& GetPiratesActivityPreset(int tier) {
  return OfTier(Data().Activities.Pirates, tier);
}

const ExplorationActivityPreset* GetRandomActivityPreset(RandomActivityType activity) {
  switch (activity) {
    case RandomActivityType::FloatingChest:
      return &GetChestActivityPreset(AnyTier);
    case RandomActivityType::Survivor:
      return &GetSurvivorActivityPreset(AnyTier);
    case RandomActivityType::FishingSpot:
      return &GetFishingSpotActivityPreset(AnyTier);
    // Pirate ships get no preset here, so a caller has to be ready for null.
    case RandomActivityType::PirateShip:
      break;
  }
  return nullptr;
}

const IslandPreset& GetAnchorIslandPreset() { return Data().AnchorPreset; }

const IslandPreset* GetIslandPreset(std::string_view id) {
  return FindById(Data().IslandPresets, &IslandPreset::Id, id);
}

const IslandPreset& GetRandomIslandPreset() { return AnyOf(Data().IslandPresets); }

const std::vector<AvatarInfo>& GetAllAvatars() { return Data().Avatars; }

std::vector<std::string> GetAllAvatarsIds() {
  std::vector<std::string> ids;
  for (const AvatarInfo& avatar : Data().Avatars) ids.push_back(avatar.AvatarId);
  return ids;
}

const AvatarInfo* GetAvatarInfo(std::string_view avatarId) {
  const AvatarInfo* avatar = FindById(Data().Avatars, &AvatarInfo::AvatarId, avatarId);
  // An unknown id is logged and still returned as null, so the caller has to check.
  if (!avatar) Engine::Log::Error("Missing avatar info: {avatarId}", avatarId);
  return avatar;
}

// Needs at least one avatar, since front() on an empty vector is undefined.
const AvatarInfo& GetFirstAvatarInfo() { return Data().Avatars.front(); }

std::string GetRandomAvatarId() { return AnyOf(Data().Avatars).AvatarId; }

const std::vector<MapSagaIslandPreset>& GetMapSagaIslandPresets() { return Data().MapSagaIslands; }

// The id is the position in the list, counted from 0, and not a field that is searched for. With
// five islands 4 is the last, and 5 throws std::out_of_range. Reordering the list changes which
// island an id means.
const MapSagaIslandPreset& GetMapSagaIslandPreset(int id) { return Data().MapSagaIslands.at(id); }

const MapSagaLevelData& GetMapSagaLevelData(int islandId, int levelId) {
  return GetMapSagaIslandPreset(islandId).GetMapSagaLevelData(levelId);
}

const std::vector<ShipPreset>& GetAllShips() { return Data().Ships; }

const ShipPreset* GetShipPreset(std::string_view shipId) {
  return FindById(Data().Ships, &ShipPreset::ShipId, shipId);
}

std::string GetDefaultPlayerShipId() {
  const std::vector<ShipPreset>& ships = Data().Ships;
  for (const ShipPreset& ship : ships) {
    // The first ship marked as default wins, even if others are marked too.
    if (ship.IsDefault) return ship.ShipId;
  }
  const auto isCheaper = [](const ShipPreset& a, const ShipPreset& b) { return a.GoldPrice < b.GoldPrice; };
  // With no default ship the cheapest in gold is taken, and the earlier one on a tie: prices of
  // 300, 100 and 100 give the second ship. The result is dereferenced, so the list must not be
  // empty.
  return std::min_element(ships.begin(), ships.end(), isCheaper)->ShipId;
}

const std::vector<CrewMemberPreset>& GetAllAvailableCrewMembers() { return Data().CrewMembers; }

std::vector<const CrewMemberPreset*> GetAvailableCrewMembers(std::optional<CrewMemberType> type) {
  std::vector<const CrewMemberPreset*> members;
  for (const CrewMemberPreset& member : Data().CrewMembers) {
    // Without a type every crew member goes in.
    if (!type || member.crewMemeberType == *type) members.push_back(&member);
  }
  return members;
}

const CrewMemberPreset& GetARandomCrewMemberOfType(CrewMemberType type) {
  // The list is a temporary but holds pointers into the catalogue, so the reference stays valid
  // after it is gone. The data must have at least one crew member of the type asked for.
  return *Randomizer::GetRandomElement(GetAvailableCrewMembers(type));
}

const CrewMemberUpdatePreset& GetCrewMemberUpdatesPreset() { return Data().CrewMemberUpdates; }

}  // namespace Brinehold::CommonGameAssets
