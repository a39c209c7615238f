/*
 * Tests the crew and the captain's skills as game state, without the shell. The first group hires,
 * sells and upgrades members in a running TestGame, then restarts it to see what the save kept or
 * how it copes with a damaged one. The second group builds skill objects directly and checks their
 * costs, limit and descriptions.
 */
#include <gmock/gmock.h>

#include "support/test_game.h"

namespace Brinehold {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

struct CrewState : testing::Test, TestGame {
  static Crew& Aboard() { return Crews().GetCrew(); }
  // Currency can only be added to, so the wanted balance is reached by adding the difference,
  // which is negative when the player has more.
  static void SetGold(int64_t amount) { Players().AddCurrency(CurrencyType::Gold, amount - Gold()); }

  const CrewMemberPreset& Recruit = CommonGameAssets::GetAllAvailableCrewMembers().front();
};

TEST_F(CrewState, HiringTakesTheFullPriceAndSellingPaysHalfOnce) {
  // One coin short, so nobody may be hired.
  SetGold(Recruit.price - 1);
  Aboard().BuyCrew(Recruit);
  EXPECT_EQ(Aboard().GetCrewMembersCountPlayerHas(), 0);

  SetGold(2 * Recruit.price);
  Aboard().BuyCrew(Recruit);
  Aboard().BuyCrew(Recruit);
  EXPECT_EQ(Gold(), 0);
  // The same preset can be hired twice in a row, yet it is not offered in the list once it is
  // aboard.
  EXPECT_THAT(Aboard().GetAvailableCrewMembersByType(Recruit.crewMemeberType), Not(Contains(&Recruit)));
  const Crew::Members twins = Aboard().GetCrewMembersPlayerHaveByType(Recruit.crewMemeberType);
  ASSERT_EQ(twins.size(), 2u);

  Aboard().SellCrew(*twins[1]);
  // The member is already gone, so this sale must pay nothing; twice the payment would show in the
  // gold below.
  Aboard().SellCrew(*twins[1]);
  EXPECT_EQ(Gold(), Recruit.price / 2);
  EXPECT_THAT(Aboard().CrewMembersPlayerHas(), ElementsAre(twins[0]));
}

TEST_F(CrewState, AnUpgradeCostsMoreAtEachLevelAndIsSavedByTheNextPass) {
  SetGold(Recruit.price);
  Aboard().BuyCrew(Recruit);
  // Writes the hiring first, so the later save has only the upgrade as a reason to be written.
  WaitForSave();
  CrewMember& member = *Aboard().CrewMembersPlayerHas().front();
  // Copied, because the member itself does not survive the relaunch.
  const std::string guid = member.Guid;
  const CrewUpdateData costs =
      CommonGameAssets::GetCrewMemberUpdatesPreset().CrewUpdateData.at(Recruit.crewMemeberType);

  const int64_t cost = Aboard().GetMembersUpdateCost(member);
  EXPECT_FALSE(Aboard().UpgradeCrew(member, cost));
  SetGold(cost);
  EXPECT_TRUE(Aboard().UpgradeCrew(member, cost));
  EXPECT_EQ(Gold(), 0);
  // A new member has risen from level 1 to 2, so the next price is the base plus twice the
  // multiplier.
  EXPECT_EQ(Aboard().GetMembersUpdateCost(member),
            static_cast<int64_t>(costs.UpgradeBaseGoldCost + 2 * costs.UpgradeGoldCostMulti));

  WaitForSave();
  KillAndRelaunch();
  ASSERT_TRUE(Aboard().GetCrewMemberByGUID(guid));
  EXPECT_EQ(Aboard().GetCrewMemberByGUID(guid)->CurrentLevel, 2);
}

TEST_F(CrewState, AnUnknownMemberOrAMissingSkillCostsOnlyThatEntry) {
  const std::string known = R"({"current_level":4,"id":")" + Recruit.crewMemberId + R"(","guid":"b"})";
  // The record holds an unknown member, only one navigation skill, a combat skill far above its
  // limit and no leadership skills at all.
  Relaunch([&] {
    WriteSave("Crew", R"({"crew_members":[{"current_level":1,"id":"stowaway","guid":"a"},)" + known +
                          R"(],"available_skill_points":3,"navigation_skills":{"ExpandedCargoHolds":2},)"
                          R"("combat_skills":{"EnergyBoost":99},"save_version":"v1.5"})");
  });
  // Three points are available: spending 4 is refused and takes nothing, spending 1 leaves the 2
  // seen in the save below.
  EXPECT_FALSE(Crews().SpendSkillPoints(4));
  EXPECT_TRUE(Crews().SpendSkillPoints(1));
  EXPECT_EQ(Logged.Take("stowaway"), 1);

  WaitForSave();
  // Only the unknown member is dropped. The known one is written back unchanged, absent skills
  // appear at 0, and the 99 has been brought down to the highest level, 5.
  EXPECT_EQ(
      ReadSave("Crew"),
      R"({"crew_members":[)" + known +
          R"(],"available_skill_points":2,)"
          R"("navigation_skills":{"EfficientNavigation":0,"ExpandedCargoHolds":2,"EnhancedAmmunitionStorage":0},)"
          R"("combat_skills":{"DevastatingStrikes":0,"IncreasedCannonArsenal":0,"EnergyBoost":5},)"
          R"("leadership_skills":{"OptimizedLogistics":0,"AdditionalQuarters":0,"TradeNegotiator":0},)"
          R"("save_version":"v1.5"})");
}

TEST(CaptainSkill, RisesToLevelFiveAtGrowingCost) {
  Engine::Tracked listener;
  int upgrades = 0;
  // The event belongs to the class and not to one skill, so the listener filters by type, and its
  // lifetime limits the subscription.
  CombatSkill::SkillUpgraded.Subscribe(
      listener, [&](CombatSkillType type) { upgrades += type == CombatSkillType::EnergyBoost; });
  CombatSkill skill(CombatSkillType::EnergyBoost, 0,
                    {.UpgradeBaseGoldCost = 50, .BaseValue = 2, .ValueMulti = 0.5f});

  std::vector<int> costs;
  while (!skill.HasReachedMaxLevel()) {
    costs.push_back(skill.CalculateGoldUpgradeCost());
    skill.UpgradeSkill();
  }
  // One upgrade beyond the limit: it must neither raise the level nor fire the event, so the count
  // stays at 5.
  skill.UpgradeSkill();
  // The base cost times the square of the next level: 50 × 1, 4, 9, 16 and 25.
  EXPECT_THAT(costs, ElementsAre(50, 200, 450, 800, 1250));
  EXPECT_EQ(upgrades, 5);
  // The value fits base × multiplier × level: 2 × 0.5 × 5 = 5.
  EXPECT_EQ(skill.GetCurrentSkillValueDescription(), "+5");
  EXPECT_EQ(skill.GetNextSkillValueDescription(), std::nullopt);
}

TEST(CaptainSkill, TwoSkillsReadAsPercentages) {
  const CaptainSkillData data{.BaseValue = 0.157f, .ValueMulti = 1};
  // Percentages are cut and not rounded: 0.157 reads as 15%, and twice that, 0.314, as 31%. The
  // trade skill lowers something, so its figure carries a minus sign.
  EXPECT_EQ(
      NavigationSkill(NavigationSkillType::EfficientNavigation, 1, data).GetCurrentSkillValueDescription(),
      "+15%");
  EXPECT_EQ(LeadershipSkill(LeadershipSkillType::TradeNegotiator, 1, data).GetNextSkillValueDescription(),
            "<color=green>-31%</color>");
}

}  // namespace
}  // namespace Brinehold
