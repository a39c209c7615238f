/*
 * Fills catalogue.Constants from one data tree, with a function for each of its larger sections.
 * ReadConstants picks a section by name and hands it on, and the section's function takes each
 * value through an accessor of DataNode that checks its range, so a missing or unfit value ends
 * the load with a DataError. No section looks at what another has stored, so their order is free.
 * The reward lists do look up items, so catalogue.Items must be filled before ReadConstants runs.
 */
#include "state/data/loading/readers.h"

namespace Brinehold::Readers {
namespace {

// FullMap calls its reader with a node and nothing else. A pointer to DataNode::Int would not do,
// because default arguments are lost through a member pointer. Zero passes and a negative number
// fails.
int32_t ReadCount(const DataNode& node) { return node.Int(); }

// For amounts where 0 makes no sense, such as the health and strength of a unit.
int32_t ReadPositive(const DataNode& node) { return node.Int(1); }

// A tier is a list of rarity and chance pairs, kept in the order of the data. It needs at least
// one entry, since List refuses an empty list.
std::vector<TierInfo> ReadTier(const DataNode& node) {
  return node.List([](const DataNode& entry) {
    return TierInfo{entry["rarity"].Enum<Rarity>(), entry["chance"].Float(0, 1)};
  });
}

// The accessors' default minimum of 0 applies to all three values: 0 is accepted, a negative
// number is not.
CaptainSkillData ReadSkill(const DataNode& node) {
  CaptainSkillData skill;
  skill.UpgradeBaseGoldCost = node["upgrade_base_gold_cost"].Int();
  skill.BaseValue = node["base_value"].Float();
  skill.ValueMulti = node["value_multi"].Float();
  return skill;
}

void ReadPlayer(const DataNode& node, GameConstants& constants) {
  // FullMap asks for an entry for each currency, so one that the player starts without must still
  // be written, as 0.
  constants.InitialCurrencyValues = node["initial_currency"].FullMap<CurrencyType>(ReadCount);
  constants.PlayerMaxLevel = node["max_level"].Int(1);
}

void ReadExploration(const DataNode& node, GameConstants& constants) {
  constants.MinDistanceToNextAnchorInMeters = node["min_distance_to_next_anchor_in_meters"].Int();
  constants.OfflineCarExplorationThresholdInMeters = node["offline_car_threshold_in_meters"].Float(1);
  constants.OfflineCarTopSpeedInKmPerHour = node["offline_car_top_speed_in_km_per_hour"].Float(1);
  constants.IslandLocationCooldownTimeInMinutes = node["island_cooldown_in_minutes"].Int();
}

void ReadBay(const DataNode& node, GameConstants& constants) {
  // The activity must last at least a minute, while both unlock times may be 0.
  constants.BayActivityTimeInMinutes = node["activity_time_in_minutes"].Int(1);
  constants.BayCarExplorationUnlockTimeInMinutes = node["car_unlock_time_in_minutes"].Int();
  constants.BayWalkExplorationUnlockTimeInMinutes = node["walk_unlock_time_in_minutes"].Int();
  constants.MaxBayQuestsCount = node["max_quests"].Int();
}

void ReadMerchants(const DataNode& node, GameConstants& constants) {
  constants.MerchantOfferItemsCount = node["offer_items"].Int();
  // One number stands for both ends: 0.8 gives (0.8, 0.8), and [0.8, 1.2] gives (0.8, 1.2). A high
  // end below the low one fails.
  constants.MerchantItemsPriceFactorThreshold = node["price_factor"].FloatRange(0);
  constants.MerchantRequestsCount = node["requests"].Int();
  // The low end must be at least 1, so [0, 5] fails and [2, 5] passes.
  constants.MerchantRequestItemAmountRange = node["request_amount"].IntRange(1);
  constants.MerchantRequestsRefreshInterval = node["requests_refresh_in_hours"].Int(1);
}

void ReadEnergy(const DataNode& node, GameConstants& constants) {
  constants.MaxEnergy = node["max"].Int(1);
  // The data gives whole minutes, and the minimum of 1 keeps the interval from being zero.
  constants.EnergyRestoreInterval = TimeSpan::FromMinutes(node["restore_interval_in_minutes"].Int(1));
  constants.EnergyRestoredInInterval = node["restored_in_interval"].Int(1);
  constants.RegionDangerNoDangerFailEnergyCost = node["wrong_quiz_answer_cost"].Int();
}

void ReadSpecialAreas(const DataNode& node, GameConstants& constants) {
  constants.RegionResourceGenerationTimeSpanInterval =
      TimeSpan::FromHours(node["stock_interval_in_hours"].Int(1));
  constants.SpecialAreaFreeResourceGenerationTimeSpanInterval =
      TimeSpan::FromMinutes(node["free_resource_interval_in_minutes"].Int(1));
  // A rarity that is never drawn still needs its entry, as 0.
  constants.RegionGeneratedResourcesAmount = node["stock_draws"].FullMap<Rarity>(ReadCount);
  constants.MaxAmountOfResourceInSpecialAreaStorage = node["max_stock_per_item"].Int(1);
  constants.SpecialAreaResourcePurchasePriceFactor = node["purchase_price_factor"].Float();
  constants.SpecialAreaResourceSellPriceFactor = node["sell_price_factor"].Float();
}

void ReadLandMissions(const DataNode& node, GameConstants& constants) {
  // These are the keys that the unit maps must hold. FullMap's default would ask for the whole
  // enumeration, which also has None, a class that does not fight.
  const std::vector fighters = {CharacterClassType::Archer, CharacterClassType::Scout,
                                CharacterClassType::Warrior};
  const auto readFactor = [](const DataNode& factor) {
    // Float's minimum is inclusive, so Float(0) alone would let a factor of 0 through. The extra
    // check makes the bound strict.
    factor.Require(factor.Float() > 0, "must be above 0");
    return factor.Float();
  };
  constants.LandMissionsDifficultyFactorMap =
      node["difficulty_factors"].FullMap<MissionDifficulty>(readFactor);
  constants.LandMissionsUnitsBaseHealthMap = node["unit_health"].FullMap(ReadPositive, fighters);
  constants.LandMissionsUnitsBaseStrengthMap = node["unit_strength"].FullMap(ReadPositive, fighters);
  // Defence may be 0, unlike health and strength, hence ReadCount here.
  constants.LandMissionsUnitsBaseDefenceFactorMap = node["unit_defence"].FullMap(ReadCount, fighters);
  constants.LandMissionsFortressBaseHealth = node["fortress"]["health"].Int(1);
  constants.LandMissionsFortressBaseDefenceFactor = node["fortress"]["defence"].Int();
  constants.LandMissionsBossBaseHealth = node["boss"]["health"].Int(1);
  constants.LandMissionsBossBaseStrength = node["boss"]["strength"].Int(1);
  constants.LandMissionsBossBaseDefenceFactor = node["boss"]["defence"].Int();
}

// Takes the whole catalogue and not just the constants, because ReadRewards looks up item ids in
// catalogue.Items and keeps pointers to what it finds.
void ReadRewardLists(const DataNode& node, Catalogue& catalogue) {
  GameConstants& constants = catalogue.Constants;
  constants.MaxRewardsAmount = node["max_entries"].Int(1);
  constants.IslandLocationBaseRewardsList = ReadRewards(node["island"], catalogue);
  constants.AnchorLocationBaseRewardsList = ReadRewards(node["anchor"], catalogue);
  constants.TreasureChestsBaseRewards = ReadRewards(node["treasure_chest"], catalogue);
  constants.ResourceChestsBaseRewards = ReadRewards(node["resource_chest"], catalogue);
  constants.SurvivorsBaseRewards = ReadRewards(node["survivor"], catalogue);
  constants.PirateShipsBaseRewards = ReadRewards(node["pirate_ship"], catalogue);
  constants.FishingBaseRewards = ReadRewards(node["fishing"], catalogue);
  constants.RegionBaseRewards = ReadRewards(node["region"], catalogue);
}

// Map, unlike FullMap, does not ask for the whole enumeration: a skill left out of the data simply
// has no entry. Each of the three groups must still name at least one skill.
void ReadCaptainSkills(const DataNode& node, GameConstants& constants) {
  constants.CaptainNavigationSkillsData = node["navigation"].Map<NavigationSkillType>(ReadSkill);
  constants.CaptainCombatSkillsData = node["combat"].Map<CombatSkillType>(ReadSkill);
  constants.CaptainLeadershipSkillsData = node["leadership"].Map<LeadershipSkillType>(ReadSkill);
}

}  // namespace

void ReadConstants(const DataNode& root, Catalogue& catalogue) {
  GameConstants& constants = catalogue.Constants;
  ReadPlayer(root["player"], constants);
  // The tiers are keyed by number: a field named "3" becomes 3, while "3a" and "-1" fail. "3" and
  // "03" together fail as well, as the same key given twice.
  constants.TiersData = root["rarity_tiers"].Map<int32_t>(ReadTier);
  ReadExploration(root["exploration"], constants);
  ReadBay(root["bay"], constants);
  ReadMerchants(root["merchants"], constants);
  ReadEnergy(root["energy"], constants);
  ReadSpecialAreas(root["special_areas"], constants);
  ReadLandMissions(root["land_missions"], constants);
  ReadRewardLists(root["rewards"], catalogue);
  ReadCaptainSkills(root["captain_skills"], constants);
}

}  // namespace Brinehold::Readers
