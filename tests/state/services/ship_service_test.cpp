/*
 * Tests the numbers that a ship's stats, the captain's skills and the people aboard produce
 * together. Shipyard first fixes those numbers in a private catalogue, then TestGame starts the
 * services on it, and the tests upgrade, buy and relaunch through Fleet. Expected values are
 * therefore worked out from the Shipyard figures and not from the game's real balance.
 */
#include <gmock/gmock.h>

#include "support/test_catalogue.h"
#include "support/test_game.h"
#include "support/test_quests.h"

namespace Brinehold {
namespace {

using testing::ElementsAre;

// The first ship holds 20 pieces and the second 40, both 5 more with each level. Each has 3 cabin places
// and ammunition for 4 fights. The skills are worth nothing at first, then 2.9 and 1.9 with each level.
struct Shipyard {
  Shipyard() {
    for (const int index : {0, 1}) {
      auto& stats = Data.Ships[index].ShipStatsData;
      // The pair is the value at level 0 and the gain per level: index 0 gives 20 and index 1
      // gives 40, so one upgrade makes them 25 and 45.
      stats[ShipStatType::Cargo].SubStats[ShipSubStatType::Capacity] = {20.0f * static_cast<float>(index + 1),
                                                                        5};
      stats[ShipStatType::Cabins].SubStats[ShipSubStatType::Capacity] = {3, 1};
      stats[ShipStatType::Ammo].SubStats[ShipSubStatType::AmmoDepot] = {4, 1};
    }
    for (auto& [skill, data] : Data.Constants.CaptainNavigationSkillsData) data = {0, 1, 2.9f};
    for (auto& [skill, data] : Data.Constants.CaptainLeadershipSkillsData) data = {0, 1, 1.9f};
  }

  TestCatalogue Data;
  const std::string First = Data.Ships[0].ShipId;
  const std::string Second = Data.Ships[1].ShipId;
};

// The order of the bases matters. Shipyard must have changed the catalogue before TestGame
// launches, and since bases are destroyed in reverse, the catalogue also outlives the world that
// points into it.
class Fleet : public testing::Test, public Shipyard, public TestGame {
 protected:
  static Ship& Aboard() { return Ships().GetShip(); }
  static CaptainSkills& Skills() { return Crews().GetCrew().GetCaptainSkills(); }
};

TEST_F(Fleet, TheHoldFollowsOnlyTheShipBeingSailed) {
  std::vector<std::string> announced;
  ShipStatistics::OnStatsUpgraded.Subscribe(
      *this, [&](const std::string& id, ShipStat&) { announced.push_back(id); });

  Ships().GetShipStat(First, ShipStatType::Cargo).Upgrade();
  Ships().GetShipStat(Second, ShipStatType::Cargo).Upgrade();
  // 20 + 5 for the first ship. The upgrade of the second, which is not being sailed, adds nothing
  // here.
  EXPECT_EQ(Ships().GetCargoTotalCapacity(), 25);

  Ships().BuyAndActivateShip(Second);
  // Buying a ship that is already owned must not list it twice.
  Ships().BuyAndActivateShip(Second);
  EXPECT_EQ(Ships().GetCargoTotalCapacity(), 45);
  EXPECT_THAT(Aboard().OwnedShips(), ElementsAre(First, Second));

  Ships().GetShipStat(First, ShipStatType::Cargo).Upgrade();
  Ships().GetShipStat(Second, ShipStatType::Cargo).Upgrade();
  // The second ship kept the level it gained before it was bought: 40 + 2 * 5.
  EXPECT_EQ(Ships().GetCargoTotalCapacity(), 50);
  // Four upgrades but two announcements: only those of the ship being sailed at that moment are
  // announced.
  EXPECT_THAT(announced, ElementsAre(First, Second));
}

TEST_F(Fleet, EachSkillAddsItsWholePartAtOnceAndAfterARelaunch) {
  Aboard().DecreaseAmmo(4);
  EXPECT_FALSE(Aboard().IsAmmoExist());

  Skills().NavigationSkills.at(NavigationSkillType::ExpandedCargoHolds).UpgradeSkill();
  // 20 + 2.9 counts as 22.
  EXPECT_EQ(Ships().GetCargoTotalCapacity(), 22);
  Skills().LeadershipSkills.at(LeadershipSkillType::OptimizedLogistics).UpgradeSkill();
  // Each skill is cut to its whole part before adding: 20 + 2 + 1 = 23. Adding 2.9 and 1.9 first
  // would give 24.
  EXPECT_EQ(Ships().GetCargoTotalCapacity(), 23);
  Skills().NavigationSkills.at(NavigationSkillType::EnhancedAmmunitionStorage).UpgradeSkill();
  // The depot was empty, so 6 means that the upgrade filled it to its new size, 4 + 2, and did not
  // merely add 2.
  EXPECT_EQ(Aboard().GetAmmo().AmmoCount(), 6);

  Aboard().DecreaseAmmo(1);
  Relaunch();
  EXPECT_EQ(Ships().GetCargoTotalCapacity(), 23);
  // One less than full, which shows that launching restores the saved amount and does not refill
  // the depot.
  EXPECT_EQ(Aboard().GetAmmo().AmmoCount(), 5);
}

TEST_F(Fleet, CrewAndPassengersShareTheCabins) {
  Players().AddCurrency(CurrencyType::Gold, Data.CrewMembers[0].price);
  Crews().GetCrew().BuyCrew(Data.CrewMembers[0]);
  // One crew member and one passenger now take two of the three places.
  Services().OnQuestAccepted(TestQuests::Escort("bay"));
  EXPECT_TRUE(Ships().HasSpaceInCabin());
  Services().OnQuestAccepted(TestQuests::Escort("bay"));
  EXPECT_FALSE(Ships().HasSpaceInCabin());
  Services().SurvivorRescued();
  // A rescued survivor comes aboard even when the cabins are full, so the free count can go below
  // zero.
  EXPECT_EQ(Aboard().GetFreeSpotsCount(), -1);

  Skills().LeadershipSkills.at(LeadershipSkillType::AdditionalQuarters).UpgradeSkill();
  // The skill's 1.9 counts as one place: -1 + 1 = 0.
  EXPECT_EQ(Aboard().GetFreeSpotsCount(), 0);
}

TEST_F(Fleet, ASavedIdThatTheCatalogueLacksCostsOnlyItsOwnEntry) {
  Relaunch([&] {
    WriteSave("Ship", R"({"passengers":[{"passenger_id":"p","name":"Ada","avatar_id":"lost_face"}],
      "cargo":{"cargo_slots":[{"items":[{"item_preset_id":"lost_goods"}]},{},{"items":[{"item_preset_id":"rope"}]}]},
      "current_ship_id":"lost_ship","owned_ships":["lost_ship",")" +
                          Second + R"("],
      "stats":{"lost_ship":{},")" +
                          Second + R"(":{"Cargo":{"current_level":2,"current_rarity":1}}},
      "save_version":"v1.5"})");
  });

  EXPECT_EQ(Aboard().CurrentShipId(), First);
  // The unknown ship is dropped, and the first ship, which takes over as the current one, is added
  // behind the ship that was saved.
  EXPECT_THAT(Aboard().OwnedShips(), ElementsAre(Second, First));
  EXPECT_EQ(Ships().GetShipStatRarity(Second, ShipStatType::Cargo), Rarity::Uncommon);
  EXPECT_EQ(Ships().GetShipStat(Second, ShipStatType::Sails).CurrentLevel(), 0);
  // Of the three saved slots, one loses its unknown item and one was empty already, so only the
  // rope's slot remains.
  EXPECT_EQ(Aboard().GetCargo().CargoSlots().size(), 1u);
  // The save names no ammunition amount, so the ship starts with its full 4.
  EXPECT_EQ(Aboard().GetAmmo().AmmoCount(), 4);
  EXPECT_TRUE(CommonGameAssets::GetAvatarInfo(Aboard().Passengers().at(0).AvatarId));
  for (const char* lost : {"lost_face", "lost_goods", "lost_ship", "has no"})
    EXPECT_GT(Logged.Take(lost), 0) << lost;
}

}  // namespace
}  // namespace Brinehold
