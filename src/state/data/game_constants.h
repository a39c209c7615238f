#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "state/data/reward_info.h"
#include "state/util/enums.h"
#include "state/util/time_span.h"

namespace Brinehold {

struct TierInfo {
  Brinehold::Rarity Rarity = Rarity::Common;
  float PercentageChanceOfOccurrence = 0;  // A probability, 0 to 1.
};

struct CaptainSkillData {
  uint32_t UpgradeBaseGoldCost = 0;
  float BaseValue = 0;
  float ValueMulti = 0;
};

// The numbers that balance the game. Ranges include both ends.
struct GameConstants {
  std::map<CurrencyType, int32_t> InitialCurrencyValues;
  int32_t PlayerMaxLevel = 0;
  // The chances of each rarity, from the player level at which they begin to apply.
  std::map<int32_t, std::vector<TierInfo>> TiersData;

  uint32_t MinDistanceToNextAnchorInMeters = 0;
  // The distance driven with the app closed that counts as one find.
  double OfflineCarExplorationThresholdInMeters = 0;
  // The most that counts as driven in an hour with the app closed: a flight or a train is no drive.
  double OfflineCarTopSpeedInKmPerHour = 0;
  int32_t IslandLocationCooldownTimeInMinutes = 0;

  int32_t BayActivityTimeInMinutes = 0;
  int32_t BayCarExplorationUnlockTimeInMinutes = 0;
  int32_t BayWalkExplorationUnlockTimeInMinutes = 0;
  int32_t MaxBayQuestsCount = 0;

  int32_t MerchantOfferItemsCount = 0;
  std::pair<float, float> MerchantItemsPriceFactorThreshold;
  int32_t MerchantRequestsCount = 0;
  std::pair<int32_t, int32_t> MerchantRequestItemAmountRange;
  int32_t MerchantRequestsRefreshInterval = 0;  // Hours.

  int32_t MaxEnergy = 0;  // Before the captain's skill.
  TimeSpan EnergyRestoreInterval;
  int32_t EnergyRestoredInInterval = 0;
  // The energy that a wrong answer to a region's quiz costs.
  int32_t RegionDangerNoDangerFailEnergyCost = 0;

  TimeSpan RegionResourceGenerationTimeSpanInterval;
  TimeSpan SpecialAreaFreeResourceGenerationTimeSpanInterval;
  // How many pieces a region of each rarity draws for its stock in one interval.
  std::map<Rarity, int32_t> RegionGeneratedResourcesAmount;
  int32_t MaxAmountOfResourceInSpecialAreaStorage = 0;
  float SpecialAreaResourcePurchasePriceFactor = 1;
  float SpecialAreaResourceSellPriceFactor = 1;

  std::map<MissionDifficulty, float> LandMissionsDifficultyFactorMap;
  std::map<CharacterClassType, int32_t> LandMissionsUnitsBaseHealthMap;
  std::map<CharacterClassType, int32_t> LandMissionsUnitsBaseStrengthMap;
  std::map<CharacterClassType, int32_t> LandMissionsUnitsBaseDefenceFactorMap;
  int32_t LandMissionsFortressBaseHealth = 0;
  int32_t LandMissionsFortressBaseDefenceFactor = 0;
  int32_t LandMissionsBossBaseHealth = 0;
  int32_t LandMissionsBossBaseStrength = 0;  // The same at every difficulty.
  int32_t LandMissionsBossBaseDefenceFactor = 0;

  // Random goods fill a roll of rewards up to this many entries at most.
  int32_t MaxRewardsAmount = 0;
  std::vector<RewardInfo> IslandLocationBaseRewardsList;
  std::vector<RewardInfo> AnchorLocationBaseRewardsList;
  std::vector<RewardInfo> TreasureChestsBaseRewards;
  std::vector<RewardInfo> ResourceChestsBaseRewards;
  std::vector<RewardInfo> SurvivorsBaseRewards;
  std::vector<RewardInfo> PirateShipsBaseRewards;
  std::vector<RewardInfo> FishingBaseRewards;
  std::vector<RewardInfo> RegionBaseRewards;

  std::map<CombatSkillType, CaptainSkillData> CaptainCombatSkillsData;
  std::map<NavigationSkillType, CaptainSkillData> CaptainNavigationSkillsData;
  std::map<LeadershipSkillType, CaptainSkillData> CaptainLeadershipSkillsData;

  // These draw anew at every call.
  float MerchantItemPriceFactor() const;
  int32_t MerchantRequestItemAmount() const;
  Rarity GetCurrentRarityTier(int playerLevel) const;

  // All zero for a skill without data.
  CaptainSkillData GetCaptainCombatSkillData(CombatSkillType skill) const;
  CaptainSkillData GetCaptainNavigationSkillData(NavigationSkillType skill) const;
  CaptainSkillData GetCaptainLeadershipSkillData(LeadershipSkillType skill) const;

  // The base value times the difficulty's factor, rounded up.
  int32_t CalculateEnemyUnitHp(CharacterClassType unitDataKey, MissionDifficulty enemiesDifficulty) const;
  int32_t CalculateEnemyUnitDefenceFactor(CharacterClassType unitDataKey,
                                          MissionDifficulty enemiesDifficulty) const;
  int32_t CalculateEnemyUnitStrength(CharacterClassType unitDataKey,
                                     MissionDifficulty enemiesDifficulty) const;
  int32_t CalculateFortressHp(MissionDifficulty enemiesDifficulty) const;
  int32_t CalculateFortressDefenceFactor(MissionDifficulty enemiesDifficulty) const;
  int32_t CalculateBossHp(MissionDifficulty bossDifficulty) const;
  int32_t CalculateBossDefenceFactor(MissionDifficulty bossDifficulty) const;

 private:
  int32_t Scale(int32_t base, MissionDifficulty difficulty) const;
};

}  // namespace Brinehold
