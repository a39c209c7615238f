#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/sprite.h"
#include "state/data/activity_presets.h"
#include "state/data/asset_reference.h"
#include "state/data/avatar_info.h"
#include "state/data/crew_member_preset.h"
#include "state/data/game_constants.h"
#include "state/data/iap_product_preset.h"
#include "state/data/island_preset.h"
#include "state/data/item_preset.h"
#include "state/data/land_battle_presets.h"
#include "state/data/map_saga_presets.h"
#include "state/data/quests_preset.h"
#include "state/data/ship_preset.h"
#include "state/data/sounds_preset.h"
#include "state/data/tutorial_presets.h"

namespace Brinehold {

struct IconSet {
  std::map<CurrencyType, Engine::Sprite> Currencies;
  std::map<RandomActivityType, Engine::Sprite> RandomActivities;
  Engine::Sprite Island;
  Engine::Sprite Xp;
  Engine::Sprite Quests;
  std::map<CaptainSkillTrait, Engine::Sprite> SkillTraits;
  std::map<NavigationSkillType, Engine::Sprite> NavigationSkills;
  std::map<CombatSkillType, Engine::Sprite> CombatSkills;
  std::map<LeadershipSkillType, Engine::Sprite> LeadershipSkills;
  std::map<ShipStatType, Engine::Sprite> ShipStats;
  std::map<Rarity, Engine::Sprite> RarityFrames;
  std::map<Rarity, Engine::Color> RarityColors;
};

// The presets of each activity, by tier.
struct ActivityPresets {
  std::map<int, std::vector<ChestActivityPreset>> Chests;
  std::map<int, SurvivorActivityPreset> Survivors;
  std::map<int, PiratesActivityPreset> Pirates;
  std::map<int, FishingSpotActivityPreset> FishingSpots;
};

struct NameLists {
  struct PersonStyle {
    std::string Style;
    std::vector<std::string> GivenNames;
    std::vector<std::string> Surnames;
  };

  std::vector<std::string> IslandNames;
  // What follows "The" in a pirate ship's name, and what closes it.
  std::vector<std::string> PirateNames1;
  std::vector<std::string> PirateNames2;
  std::vector<PersonStyle> PersonStyles;
};

// Everything in assets/data. The game reads it through CommonGameAssets. Reward recipes point into
// Items, so that list must keep its size once it is loaded.
struct Catalogue {
  std::vector<ItemPreset> Items;
  GameConstants Constants;
  IconSet Icons;
  std::vector<AvatarInfo> Avatars;
  std::vector<IslandPreset> IslandPresets;
  IslandPreset AnchorPreset;
  ActivityPresets Activities;
  std::vector<MapSagaIslandPreset> MapSagaIslands;
  LandBattlePresets LandBattles;
  QuestsPreset Quests;
  std::vector<ShipPreset> Ships;
  std::vector<CrewMemberPreset> CrewMembers;
  CrewMemberUpdatePreset CrewMemberUpdates;
  SoundsPreset Sounds;
  TutorialPages Tutorials;
  IAPProductPreset Products;
  NameLists Names;
  // Every picture, model and sound that the data names.
  std::vector<AssetReference> AssetReferences;

  // The game's catalogue, read from the bundle at first use and constant from then on. Throws
  // DataError when the data is wrong.
  static const Catalogue& Instance();
};

// Stands another catalogue in for the game's while it lives.
class ScopedCatalogue {
 public:
  explicit ScopedCatalogue(const Catalogue& catalogue);
  ~ScopedCatalogue();

  ScopedCatalogue(const ScopedCatalogue&) = delete;
  ScopedCatalogue& operator=(const ScopedCatalogue&) = delete;

 private:
  const Catalogue* _previous;
};

}  // namespace Brinehold
