/*
 * Plays the crew screens with scripted taps and compares what they show with the state behind
 * them. A test prepares gold, sailors or skill points with "grant" lines, taps its way to a popup,
 * and then reads gold, crew and cabins through TestGame. Where a purchase, sale or upgrade must
 * last, Restart() comes before the final checks. DoubleTap stands for an impatient player: the
 * second tap must not pay, hire or raise anything again.
 */
#include <fmt/core.h>

#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "shell/kit/theme.h"
#include "state/model/price.h"
#include "state/util/constants.h"
#include "support/played_game.h"
#include "support/test_quests.h"

namespace Brinehold {
namespace {

using CrewScreens = PlayedGame;

// Looks the crew up anew on every call, so it can be used on both sides of Restart() without
// holding on to an earlier list.
const Crew::Members& Aboard() { return TestGame::Crews().GetCrew().CrewMembersPlayerHas(); }

// The first try at upgrading comes before any gold is granted; it ends in a notice and leaves the
// level at 1, so the level 2 checked later comes from the double tap alone.
TEST_F(CrewScreens, AnOfficerIsHiredUpgradedAndSold) {
  Play(R"(tap @Archipelago
          tap @CrewButton
          tap @EmptyMedic
          tap @AvailableCrewList/pim_tansy
          expect-no @InfoButton
          tap @BuyButton
          expect-no @AvailableCrewList/pim_tansy
          tap @CrewMembersList/pim_tansy
          tap @UpgradeButton
          tap @CrewUpdatePopup/UpgradeButton
          tap "Got it!"
          grant gold 5000)");
  // The cost has to be read while the member is still at level 1, before the tap that raises the
  // level.
  const int64_t goldLeft =
      TestGame::Gold() - TestGame::Crews().GetCrew().GetMembersUpdateCost(*Aboard().at(0));
  DoubleTap("CrewUpdatePopup/UpgradeButton");
  Play(R"(expect "Lv. 2 Pim Tansy"
          tap @CrewHirePopup/CloseButton
          expect-no @EmptyMedic)");

  Restart();
  EXPECT_EQ(TestGame::Gold(), goldLeft);
  ASSERT_EQ(Aboard().size(), 1u);
  EXPECT_EQ(Aboard()[0]->CurrentLevel, 2);
  // Copied before the sale, because afterwards there is no member left to ask.
  const int price = Aboard()[0]->CrewMemberPreset->price;
  Play("tap @Archipelago\ntap @CrewButton\ntap @pim_tansy\ntap @CrewMembersList/pim_tansy");
  DoubleTap("SellButton");

  Restart();
  EXPECT_TRUE(Aboard().empty());
  // Half the hiring price comes back, rounded down by the integer division: 301 would return 150.
  // What the upgrade cost is not returned.
  EXPECT_EQ(TestGame::Gold(), goldLeft + price / 2);
}

TEST_F(CrewScreens, TheGunsTakeTwoAndTheCabinsLimitTheRest) {
  Play(R"(grant gold 5000
          grant crew fizz_tinder
          tap @Archipelago
          tap @CrewButton
          tap @EmptyCanoneer
          tap @AvailableCrewList/fizz_tinder)");
  // One gunner was granted, so the first tap fills the second place, and the other tap must not
  // hire a third.
  DoubleTap("BuyButton");
  EXPECT_EQ(Aboard().size(), 2u);
  Play("expect \"Both places at the guns are taken.\"\ntap @CrewHirePopup/CloseButton");

  while (TestGame::Ships().HasSpaceInCabin()) Play("grant crew hob_cutler");
  // The loop above has filled the cabins, so the purchase below must be refused for want of space
  // and leave this sum alone.
  const int64_t gold = TestGame::Gold();
  Play(R"(tap @AddSeeker
          tap @AvailableCrewList/hob_cutler
          tap @InfoButton
          expect "WARRIOR"
          tap @CloseClickableArea
          tap @BuyButton
          expect "Can not buy crew")");
  EXPECT_EQ(TestGame::Gold(), gold);
}

// As everywhere in the game: a price that the gold does not cover is red, before the player tries it.
TEST_F(CrewScreens, APriceThatTheGoldDoesNotCoverIsRed) {
  // Adding the difference brings the gold to exactly 1000 whatever the start was: a player with
  // 300 gets 700.
  TestGame::Players().AddCurrency(CurrencyType::Gold, 1000 - TestGame::Gold());
  Play(R"(grant crew jory_quickfoot
          tap @Archipelago
          tap @CrewButton
          tap @jory_quickfoot
          wait 0.5)");
  // Takes the first label whose whole text matches. If there is none, the test is marked as failed
  // but runs on with a default colour.
  const auto colorOf = [](const std::string& text) {
    for (const Ref<Ui::Label>& label : Engine::FindAll<Ui::Label>()) {
      if (label->GetText() == text) return label->GetColor();
    }
    ADD_FAILURE() << "no label says " << text;
    return Engine::Color{};
  };
  const Engine::Color red = Theme::AsInk(Theme::Short);
  int shortOf = 0;
  for (const CrewMemberPreset* seeker :
       TestGame::Crews().GetCrew().GetCrewMembersByTypeFromAll(CrewMemberType::Seeker)) {
    // A price of exactly 1000 is still covered, so it must not be red.
    const bool isShort = seeker->price > 1000;
    shortOf += isShort;
    EXPECT_EQ(colorOf(Price{static_cast<uint32_t>(seeker->price)}.ToString()) == red, isShort)
        << seeker->crewMemberId;
  }
  // Without a seeker dearer than 1000, the loop would pass and never have seen a red price.
  EXPECT_GT(shortOf, 0);

  const int64_t upgrade = TestGame::Crews().GetCrew().GetMembersUpdateCost(*Aboard().at(0));
  // Leaves the player one coin short: for a cost of 400 the gold becomes 399.
  TestGame::Players().AddCurrency(CurrencyType::Gold, upgrade - 1 - TestGame::Gold());
  Play("tap @CrewMembersList/jory_quickfoot\ntap @UpgradeButton\nwait 0.5");
  EXPECT_EQ(colorOf(NumericExtensions::ConvertToThousandsFormat(upgrade)), Theme::Short);
}

TEST_F(CrewScreens, TwoSeekersOfOneKindAreToldApart) {
  Play(R"(grant gold 5000
          tap @Archipelago
          tap @CrewButton
          tap @AddSeeker
          tap @AvailableCrewList/jory_quickfoot
          tap @BuyButton
          tap @AvailableCrewList/jory_quickfoot
          tap @BuyButton
          tap @CrewMembersList/jory_quickfoot_2
          tap @UpgradeButton
          tap @CrewUpdatePopup/UpgradeButton
          expect "Lv. 2 Jory Quickfoot"
          tap @CrewHirePopup/CloseButton
          expect @CrewPopup/jory_quickfoot
          expect @CrewPopup/jory_quickfoot_2)");
  ASSERT_EQ(Aboard().size(), 2u);
  // Members are listed in the order of hiring, so the upgrade must have reached the second seeker,
  // whose row ends in _2, and not the first one of the same kind.
  EXPECT_EQ(Aboard()[0]->CurrentLevel, 1);
  EXPECT_EQ(Aboard()[1]->CurrentLevel, 2);
}

TEST_F(CrewScreens, ASkillIsRaisedOnceATapUpToItsHighestLevel) {
  Play(R"(grant gold 1000000
          grant skill-points 9
          expect @SkillPointsAmountText "9"
          tap @SkillsButton
          tap @AdditionalQuarters/SkillButton)");
  // Kept to show after the restart that the skill really adds cabins, beyond the level printed on
  // the screen.
  const int cabins = TestGame::Ships().GetShip().GetTotalCabinsCapacity();
  DoubleTap("UpgradeButton");
  Play("expect @SkillLevelText \"1\"\ngrant skill-points 8");
  // Level 1 came from the double tap, so the loop starts at 2. The pause keeps the taps apart,
  // since two quick ones raise the skill only once. In all 9 + 8 = 17 points are granted and 2
  // remain, so the five levels cost 15.
  for (int level = 2; level <= Constants::MaxCaptainSkillLevel; ++level) Play("wait 0.3\ntap @UpgradeButton");
  Play(R"(expect @MaxLevelUI
          expect-no @UpgradeButton
          tap @SkillUpgradeUIView/CloseButton
          expect @AdditionalQuarters "5/5"
          expect @SkillPointsText "2"
          tap @CaptainSkillTreePopup/CloseButton
          expect @SkillPointsAmountText "2")");

  Restart();
  EXPECT_EQ(TestGame::Crews().GetCrew().AvailableSkillPoints(), 2);
  EXPECT_GT(TestGame::Ships().GetShip().GetTotalCabinsCapacity(), cabins);
}

TEST_F(CrewScreens, TheCabinBarSharesThePlacesAndGrowsWithTheQuarters) {
  Play("grant crew hob_cutler\ngrant crew bram_oakarm");
  TestGame::Services().OnQuestAccepted(TestQuests::Escort("home"));
  const int places = TestGame::Ships().GetShip().GetTotalCabinsCapacity();
  // Two sailors and one passenger take three places. With ten places in all the bar reads "3/10",
  // and 7 are free.
  const auto bar = [](int total, int free) {
    return fmt::format(R"(expect @CabinCapacityText "3/{}"
                          expect @CrewCapacityText "2"
                          expect @PassengersCapacityText "1"
                          expect @FreeCapacityText "{}")",
                       total, free);
  };
  Play("tap @Archipelago\ntap @CrewButton\n" + bar(places, places - 3));

  // No button reaches the skills while the crew is shown, but a skill may rise all the same.
  TestGame::Crews()
      .GetCrew()
      .GetCaptainSkills()
      .LeadershipSkills.at(LeadershipSkillType::AdditionalQuarters)
      .UpgradeSkill();
  const int morePlaces = TestGame::Ships().GetShip().GetTotalCabinsCapacity();
  // Had the capacity stayed the same, the second look at the bar would prove nothing.
  ASSERT_GT(morePlaces, places);
  // The popup has been open all along, so its texts must follow the new capacity without being
  // reopened.
  Play(bar(morePlaces, morePlaces - 3));
}

}  // namespace
}  // namespace Brinehold
