#include "state/data/loading/readers.h"
#include "state/util/helper_extensions.h"

namespace Brinehold::Readers {
namespace {

Engine::Color ReadColor(const DataNode& node) {
  // No text can give a negative channel.
  const Engine::Color invalid = {-1, -1, -1, -1};
  const Engine::Color color = HelperExtensions::ToColor(node.Text(), invalid);
  node.Require(color != invalid, "must be a colour such as #4CB151");
  return color;
}

}  // namespace

void ReadIcons(const DataNode& root, Catalogue& catalogue) {
  IconSet& icons = catalogue.Icons;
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
  UniqueIds ids;
  catalogue.Avatars = root.List([&](const DataNode& node) {
    return AvatarInfo{ids.Read(node["id"]), node["image"].Picture()};
  });
}

void ReadIslands(const DataNode& root, Catalogue& catalogue) {
  UniqueIds ids;
  const auto readIsland = [&](const DataNode& node) {
    return IslandPreset{ids.Read(node["id"]), node["model"].Model(), node["icon"].Picture()};
  };
  catalogue.IslandPresets = root["kinds"].List(readIsland);
  catalogue.AnchorPreset = readIsland(root["anchor"]);
}

void ReadSounds(const DataNode& root, Catalogue& catalogue) {
  SoundsPreset& sounds = catalogue.Sounds;
  sounds.GetCoinSfx = root["get_coin"].Sound();
  sounds.RewardRevealSfx = root["reward_reveal"].Sound();
  sounds.MiniGameStepFail = root["mini_game_step_fail"].Sound();
  sounds.MiniGameStepSuccess = root["mini_game_step_success"].Sound();
  sounds.ChestOpenSfx = root["chest_open"].Sound();
  sounds.ChestCloseSfx = root["chest_close"].Sound();
  sounds.ChestGemOpenSfx = root["chest_gem_open"].Sound();
  sounds.GetItemSfx = root["get_item"].Sound();
  sounds.ButtonClickSfx = root["button_click"].Sound();
  sounds.MaleDeathSfx = root["male_death"].Sound();
  sounds.ShipExplodeSfx = root["ship_explode"].Sound();
  sounds.ShipRepairSfx = root["ship_repair"].Sound();
  sounds.SwordHitSfx = root["sword_hit"].Sound();
  sounds.SwordWooshAndHitSfx = root["sword_woosh_and_hit"].Sound();
  sounds.SwordMissSfx = root["sword_miss"].Sound();
  sounds.SwordWhooshMissSfx = root["sword_whoosh_miss"].Sound();
  sounds.ArrowBodyImpactSfx = root["arrow_body_impact"].Sound();
  sounds.ArrowWoodImpactSfx = root["arrow_wood_impact"].Sound();
  sounds.ArrowWhooshSfx = root["arrow_whoosh"].Sound();
  sounds.BowLoadSfx = root["bow_load"].Sound();
  sounds.BowLoadShootSfx = root["bow_load_shoot"].Sound();
  sounds.AxeHitSfx = root["axe_hit"].Sound();
  sounds.AxeThrowSfx = root["axe_throw"].Sound();
  sounds.BladeHitSfx = root["blade_hit"].Sound();
  sounds.BladeWhooshSfx = root["blade_whoosh"].Sound();
  sounds.CannonFireSfx = root["cannon_fire"].Sound();
  sounds.CannonHitSfx = root["cannon_hit"].Sound();
  sounds.CannonMissSfx = root["cannon_miss"].Sound();
  sounds.CannonReloadSfx = root["cannon_reload"].Sound();
  sounds.AmbienceSfx = root["ambience"].Sound();
  sounds.Music = root["music"].Sound();
}

}  // namespace Brinehold::Readers
