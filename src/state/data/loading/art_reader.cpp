/*
 * Fills the catalogue with what the player sees and hears: icons, rarity colours, portraits,
 * island looks and sounds. Each reader takes the root of its own data file and writes to its own
 * part of the catalogue, so they don't depend on each other's results.
 */
#include "state/data/loading/readers.h"
#include "state/util/helper_extensions.h"

namespace Brinehold::Readers {
namespace {

Engine::Color ReadColor(const DataNode& node) {
  // No text can give a negative channel.
  const Engine::Color invalid = {-1, -1, -1, -1};
  // The invalid colour is passed as the fallback, so getting it back means that the text could not
  // be read. A real colour such as black or a fully transparent one can't be mistaken for a
  // failure.
  const Engine::Color color = HelperExtensions::ToColor(node.Text(), invalid);
  node.Require(color != invalid, "must be a colour such as #4CB151");
  return color;
}

}  // namespace

void ReadIcons(const DataNode& root, Catalogue& catalogue) {
  IconSet& icons = catalogue.Icons;
  // FullMap rather than Map, because the getters in CommonGameAssets promise a picture or colour
  // for every value of these enums. A new enum value therefore needs an entry in the data as well.
  icons.Currencies = root["currencies"].FullMap<CurrencyType>(&DataNode::Picture);
  icons.Xp = root["experience"].Picture();
  icons.Island = root["island"].Picture();
  icons.Quests = root["quests"].Picture();
  icons.RandomActivities = root["activities"].FullMap<RandomActivityType>(&DataNode::Picture);
  icons.SkillTraits = root["skill_traits"].FullMap<CaptainSkillTrait>(&DataNode::Picture);
  icons.NavigationSkills = root["navigation_skills"].FullMap<NavigationSkillType>(&DataNode::Picture);
  icons.CombatSkills = root["combat_skills"].FullMap<CombatSkillType>(&DataNode::Picture);
  icons.LeadershipSkills = root["leadership_skills"].FullMap<LeadershipSkillType>(&DataNode::Picture);
  icons.ShipStats = root["ship_stats"].FullMap<ShipStatType>(&DataNode::Picture);
  icons.RarityFrames = root["rarity_frames"].FullMap<Rarity>(&DataNode::Picture);
  icons.RarityColors = root["rarity_colors"].FullMap<Rarity>(ReadColor);
}

void ReadAvatars(const DataNode& root, Catalogue& catalogue) {
  // Lives outside the lambda so that all portraits share it; one made anew for each entry would
  // have no earlier ids to compare with.
  UniqueIds ids;
  catalogue.Avatars = root.List([&](const DataNode& node) {
    return AvatarInfo{ids.Read(node["id"]), node["image"].Picture()};
  });
}

void ReadIslands(const DataNode& root, Catalogue& catalogue) {
  // Shared by the ordinary kinds and the anchor, so the anchor's id has to differ from theirs too.
  UniqueIds ids;
  const auto readIsland = [&](const DataNode& node) {
    return IslandPreset{ids.Read(node["id"]), node["model"].Model(), node["icon"].Picture()};
  };
  catalogue.IslandPresets = root["kinds"].List(readIsland);
  catalogue.AnchorPreset = readIsland(root["anchor"]);
}

void ReadSounds(const DataNode& root, Catalogue& catalogue) {
  SoundsPreset& sounds = catalogue.Sounds;
  const auto sound = [&](const char* key) -> const std::string& {
    // Stores the clip in Clips and returns a reference to the stored element, from which the named
    // field is then set. The explicit return type matters: a deduced one would return a copy that
    // is gone at the end of the statement. A clip named under two keys is stored twice.
    return sounds.Clips.emplace_back(root[key].Sound());
  };
  sounds.GetCoinSfx = sound("get_coin");
  sounds.RewardRevealSfx = sound("reward_reveal");
  sounds.MiniGameStepFail = sound("mini_game_step_fail");
  sounds.MiniGameStepSuccess = sound("mini_game_step_success");
  sounds.ChestOpenSfx = sound("chest_open");
  sounds.ChestCloseSfx = sound("chest_close");
  sounds.ChestGemOpenSfx = sound("chest_gem_open");
  sounds.GetItemSfx = sound("get_item");
  sounds.ButtonClickSfx = sound("button_click");
  sounds.MaleDeathSfx = sound("male_death");
  sounds.ShipExplodeSfx = sound("ship_explode");
  sounds.ShipRepairSfx = sound("ship_repair");
  sounds.SwordHitSfx = sound("sword_hit");
  sounds.SwordWooshAndHitSfx = sound("sword_woosh_and_hit");
  sounds.SwordMissSfx = sound("sword_miss");
  sounds.SwordWhooshMissSfx = sound("sword_whoosh_miss");
  sounds.ArrowBodyImpactSfx = sound("arrow_body_impact");
  sounds.ArrowWoodImpactSfx = sound("arrow_wood_impact");
  sounds.ArrowWhooshSfx = sound("arrow_whoosh");
  sounds.BowLoadSfx = sound("bow_load");
  sounds.BowLoadShootSfx = sound("bow_load_shoot");
  sounds.AxeHitSfx = sound("axe_hit");
  sounds.AxeThrowSfx = sound("axe_throw");
  sounds.BladeHitSfx = sound("blade_hit");
  sounds.BladeWhooshSfx = sound("blade_whoosh");
  sounds.CannonFireSfx = sound("cannon_fire");
  sounds.CannonHitSfx = sound("cannon_hit");
  sounds.CannonMissSfx = sound("cannon_miss");
  sounds.CannonReloadSfx = sound("cannon_reload");
  sounds.AmbienceSfx = sound("ambience");
  sounds.Music = sound("music");
}

}  // namespace Brinehold::Readers
