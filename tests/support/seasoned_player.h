/*
 * Builds a rich saved state through the services' own calls, for tests that need more than a new
 * player. SeasonPlayer needs a running TestGame and changes its services in an order where earlier
 * steps pay for or shape later ones. AllSavedServices then gives access to the same seven services
 * for saving.
 */
#pragma once

#include <memory>
#include <string>

#include "state/model/quests_factory.h"
#include "state/util/helper_extensions.h"
#include "state/util/name_generators.h"
#include "support/test_game.h"

namespace Brinehold {

inline std::shared_ptr<IslandLocation> MakeIsland(const std::string& id, const std::string& name) {
  return std::make_shared<IslandLocation>(name, POILocation{id, 0, 0, {}},
                                          CommonGameAssets::GetRandomIslandPreset());
}

// Gives the player of a TestGame a past that reaches into all seven records: so many islands, thirty
// quests, and the last ship of the catalogue with its hold upgraded to the limit and full.
inline void SeasonPlayer(int islandCount) {
  constexpr int QuestsOfEachList = 15;
  // Too large for a signed 32-bit number, so the sum with the island's index is made in 64 bits.
  constexpr int64_t FirstPlaceId = 4'000'000'000;

  // Gold comes before the purchases, and experience before the level is read for the quests.
  TestGame::Players().AddCurrency(CurrencyType::Gold, 100'000);
  TestGame::Players().AddExperience(5'000);
  TestGame::Crews().GetCrew().BuyCrew(CommonGameAssets::GetAllAvailableCrewMembers().front());
  TestGame::MapSagas().ConsumeEnergy(1);
  TestGame::Monetizations().RemoveAds();

  ShipService& ships = TestGame::Ships();
  ships.BuyAndActivateShip(CommonGameAssets::GetAllShips().back().ShipId);
  ShipStat& hold = ships.GetShipStat(ships.GetCurrentSelectedShipId(), ShipStatType::Cargo);
  while (!hold.HasReachedMaxLevel()) hold.Upgrade();
  const std::vector<ItemPreset>& goods = CommonGameAssets::GetAvailableItems();
  // Adds single pieces and goes round the catalogue's items, so the hold ends up mixed and without
  // room for even one more.
  for (size_t piece = 0; ships.HasEnoughSpaceInCargo(1); ++piece)
    TestGame::AddGoods(goods[piece % goods.size()].ItemId, 1);

  for (int island = 0; island < islandCount; ++island) {
    const std::string id = std::to_string(FirstPlaceId + island);
    TestGame::Explorations().RegisterNewIsland(MakeIsland(id, IslandNameGenerator::GenerateIslandName()));
    TestGame::Explorations().OnIslandRewardsClaimed(id);
  }
  TestGame::Explorations().DropAnchor(std::make_shared<AnchorLocation>(
      HelperExtensions::GenerateDefaultGuid(), "Home", Coordinate(50.1, 19.9)));

  const int level = TestGame::Players().GetCurrentLevel();
  for (int quest = 0; quest < QuestsOfEachList; ++quest) {
    TestGame::Services().OnQuestAccepted(QuestsFactory::GenerateQuest(level, "bay", {}));
    TestGame::Quests().OnDeliverGoodsQuestAccepted(QuestsFactory::GenerateDeliverGoodsQuest(level));
  }
}

// The pointers are good for the current launch only, so ask again after a relaunch.
inline std::vector<SaveableService*> AllSavedServices() {
  return {&TestGame::Players(),      &TestGame::Crews(),    &TestGame::Ships(),        &TestGame::Quests(),
          &TestGame::Explorations(), &TestGame::MapSagas(), &TestGame::Monetizations()};
}

}  // namespace Brinehold
