/*
 * Turns the balance tables of GameConstants into answers for the rest of the game. The merchant
 * figures and the rarity are drawn through Randomizer, so equal arguments can give different
 * results. A skill that has no entry counts as zero, while the land mission figures need an entry
 * for the class and the difficulty asked for. Nothing here changes the tables.
 */
#include "state/data/game_constants.h"

#include <iterator>

#include "state/util/random_numbers.h"
#include "state/util/rounding.h"

namespace Brinehold {
namespace {

template <class Skill>
CaptainSkillData DataOrZero(const std::map<Skill, CaptainSkillData>& skills, Skill skill) {
  const auto entry = skills.find(skill);
  return entry == skills.end() ? CaptainSkillData{} : entry->second;
}

}  // namespace

float GameConstants::MerchantItemPriceFactor() const {
  return Randomizer::GetRandomNumber(MerchantItemsPriceFactorThreshold);
}

int32_t GameConstants::MerchantRequestItemAmount() const {
  return Randomizer::GetRandomNumber(MerchantRequestItemAmountRange);
}

Rarity GameConstants::GetCurrentRarityTier(int playerLevel) const {
  // Finds the first tier that begins above the player's level, then steps back to the one in
  // force. With tiers from levels 1, 5 and 10, level 7 finds 10 and uses 5, and level 5 also uses
  // 5. A level below the first key uses the first tier. The map must hold at least one tier, and
  // each tier at least one entry.
  const auto above = TiersData.upper_bound(playerLevel);
  const std::vector<TierInfo>& tier = (above == TiersData.begin() ? above : std::prev(above))->second;

  // Later entries get their chance first; the first is what remains.
  for (auto entry = tier.rbegin(); entry != tier.rend(); ++entry) {
    // A chance applies only if the entries after it have failed. With a first entry followed by
    // chances of 0.3 and 0.1, the last comes up in 10% of draws, the middle one in 0.9 * 0.3 =
    // 27%, and the first in the other 63%, whatever its own chance says.
    if (Randomizer::GetRandomDecision(entry->PercentageChanceOfOccurrence)) return entry->Rarity;
  }
  return tier.front().Rarity;
}

CaptainSkillData GameConstants::GetCaptainCombatSkillData(CombatSkillType skill) const {
  return DataOrZero(CaptainCombatSkillsData, skill);
}

CaptainSkillData GameConstants::GetCaptainNavigationSkillData(NavigationSkillType skill) const {
  return DataOrZero(CaptainNavigationSkillsData, skill);
}

CaptainSkillData GameConstants::GetCaptainLeadershipSkillData(LeadershipSkillType skill) const {
  return DataOrZero(CaptainLeadershipSkillsData, skill);
}

int32_t GameConstants::CalculateEnemyUnitHp(CharacterClassType unitDataKey,
                                            MissionDifficulty enemiesDifficulty) const {
  return Scale(LandMissionsUnitsBaseHealthMap.at(unitDataKey), enemiesDifficulty);
}

int32_t GameConstants::CalculateEnemyUnitDefenceFactor(CharacterClassType unitDataKey,
                                                       MissionDifficulty enemiesDifficulty) const {
  return Scale(LandMissionsUnitsBaseDefenceFactorMap.at(unitDataKey), enemiesDifficulty);
}

int32_t GameConstants::CalculateEnemyUnitStrength(CharacterClassType unitDataKey,
                                                  MissionDifficulty enemiesDifficulty) const {
  return Scale(LandMissionsUnitsBaseStrengthMap.at(unitDataKey), enemiesDifficulty);
}

int32_t GameConstants::CalculateFortressHp(MissionDifficulty enemiesDifficulty) const {
  return Scale(LandMissionsFortressBaseHealth, enemiesDifficulty);
}

int32_t GameConstants::CalculateFortressDefenceFactor(MissionDifficulty enemiesDifficulty) const {
  return Scale(LandMissionsFortressBaseDefenceFactor, enemiesDifficulty);
}

int32_t GameConstants::CalculateBossHp(MissionDifficulty bossDifficulty) const {
  return Scale(LandMissionsBossBaseHealth, bossDifficulty);
}

int32_t GameConstants::CalculateBossDefenceFactor(MissionDifficulty bossDifficulty) const {
  return Scale(LandMissionsBossBaseDefenceFactor, bossDifficulty);
}

int32_t GameConstants::Scale(int32_t base, MissionDifficulty difficulty) const {
  // A base of 25 at a factor of 1.5 gives 37.5 and so 38. A difficulty without a factor makes at()
  // throw std::out_of_range.
  return CeilTo<int32_t>(LandMissionsDifficultyFactorMap.at(difficulty) * static_cast<float>(base));
}

}  // namespace Brinehold
