/*
 * Checks how goods move between the ship's hold, its temporary storage and the outside. The
 * fixture is the game itself and sets the capacity to 5, which the numbers in the tests rest on.
 * Goods enter through AddGoods, and what does not fit goes to the storage, whose events are
 * recorded in StorageChanges. Pieces of one kind get different prices where a test has to see
 * which of them moved and in what order.
 */
#include "state/model/cargo.h"

#include <gmock/gmock.h>

#include "support/test_game.h"

namespace Brinehold {
namespace {

using testing::ElementsAre;

// Pieces are told apart by their prices.
std::vector<uint32_t> Prices(const std::vector<Item>& pieces) {
  std::vector<uint32_t> prices;
  for (const Item& piece : pieces) prices.push_back(piece.BaseGoldValue());
  return prices;
}

class Hold : public testing::Test, public TestGame {
 protected:
  Hold() {
    Goods.UpdateCargoCapacity(5);
    // Subscribed after the capacity is set, so nothing that happens during that step is recorded.
    Cargo::OnTemporaryStorageChanged.Subscribe(*this,
                                               [this](bool holdsAny) { StorageChanges.push_back(holdsAny); });
  }

  static void AddRope(std::initializer_list<uint32_t> prices) {
    for (const uint32_t price : prices) AddGoods("rope", 1, price);
  }
  CargoSlot& FirstSlot() { return *Goods.CargoSlots().at(0); }
  const std::vector<Item>& StoredRope() { return Goods.RetrieveTempStorage().at("rope"); }

  // Bound after the TestGame base is built and before the constructor body uses it. It belongs to
  // the game as it was then, so the test that relaunches asks Ships() afresh afterwards.
  Cargo& Goods = Ships().GetShip().GetCargo();
  std::vector<bool> StorageChanges;
};

TEST_F(Hold, WhatDoesNotFitWaitsInTheTemporaryStorageUntilTheAppEnds) {
  AddGoods("iron", 2);
  AddGoods("iron", 1);
  EXPECT_THAT(StorageChanges, ElementsAre());

  // Three pieces of iron share one slot and leave room for two. Of five ropes two go in and three
  // wait. The tar then finds no room and gets no slot.
  AddGoods("rope", 5);
  AddGoods("tar", 1);
  EXPECT_EQ(Goods.CargoSlots().size(), 2u);
  EXPECT_EQ(Goods.GetCargoItemQuantity("ROPE"), 2);
  EXPECT_EQ(Goods.GetItemCountInTempStorage("rope"), 3);
  EXPECT_EQ(Goods.GetItemCountInTempStorage("tar"), 1);
  EXPECT_THAT(StorageChanges, ElementsAre(true, true));
  // A full hold says no even when asked about zero pieces.
  EXPECT_FALSE(Goods.HasEnoughSpace(0));

  Relaunch();
  // The hold is saved with its five pieces, but the temporary storage does not survive the
  // relaunch.
  EXPECT_EQ(Ships().GetTakenCargoSpace(), 5);
  EXPECT_FALSE(Ships().HasAnyCargoInTemporaryStorage());
}

TEST_F(Hold, ASaleIsPaidForTheNewestPiecesWhichItRemoves) {
  AddRope({3, 4, 6});
  // The newest pieces count first: 6 + 4 = 10. Asking for more than there is gives the value of
  // all, 3 + 4 + 6 = 13.
  EXPECT_EQ(Goods.CalculateItemsValue("rope", 2), 10u);
  EXPECT_EQ(Goods.CalculateItemsValue("rope", 9), 13u);
  EXPECT_EQ(Goods.CalculateItemsValue("rope", -1), 0u);
  EXPECT_EQ(Goods.CalculateItemsValue("iron", 1), 0u);

  // The Ref does not keep the slot alive: it turns false when the emptied slot is removed, which
  // the check below relies on.
  const Engine::Ref<CargoSlot> slot = FirstSlot();
  Ships().RemoveCargoItems("rope", 2);
  EXPECT_THAT(Prices(slot->ItemsStack()), ElementsAre(3));
  // Two pieces are asked for while one is left. The call takes that one and drops the slot.
  Ships().RemoveCargoItems(*slot->CurrentItem(), 2);
  EXPECT_FALSE(slot);
  EXPECT_TRUE(Goods.CargoSlots().empty());
}

TEST_F(Hold, TheStorageTakesTheNewestPiecesAndGivesBackItsOldest) {
  AddRope({1, 2, 3, 4, 5, 6});
  // Rope 6 was already waiting, as the hold was full at 5. The pieces 3, 4 and 5 join behind it in
  // their old order.
  Ships().MoveItemToTemporaryStorage(FirstSlot().TransferCargoItems(3));
  EXPECT_THAT(Prices(StoredRope()), ElementsAre(6, 3, 4, 5));

  // Removing takes the oldest piece, 6, so the transfer that follows brings back 3 and 4 and
  // leaves 5.
  Ships().RemoveItemsFromTemporaryStorage("rope", 1);
  Ships().TransferItemsToCargo(StoredRope().front(), 2);
  EXPECT_THAT(Prices(FirstSlot().ItemsStack()), ElementsAre(1, 2, 3, 4));

  Ships().RemoveItemsFromTemporaryStorage("rope", 1);
  EXPECT_THAT(StorageChanges, ElementsAre(true, true, true, false));
}

TEST_F(Hold, ATransferLargerThanTheRoomLosesNothing) {
  AddGoods("rope", 9);
  Ships().RemoveCargoItems("rope", 1);
  // The hold has 4 of 5 pieces and the storage 4, so one fits and three must stay where they are.
  // That makes 8, the 9 added less the 1 removed.
  Ships().TransferItemsToCargo(StoredRope().front(), 4);
  EXPECT_EQ(Goods.GetCargoItemQuantity("rope"), 5);
  EXPECT_EQ(StoredRope().size(), 3u);
}

TEST_F(Hold, ASmallerShipKeepsTheLoadButTakesNoMore) {
  AddGoods("rope", 5);
  Goods.UpdateCargoCapacity(2);
  AddGoods("rope", 1);
  // The remaining space can be negative, 2 - 5 = -3, so callers must not treat it as a count of
  // pieces.
  EXPECT_EQ(Goods.GetRemainingSpace(), -3);
  EXPECT_EQ(StoredRope().size(), 1u);
}

TEST_F(Hold, TheCargoPopupIsAskedForOnlyAfterAnOverflow) {
  int completions = 0;
  std::function<void()> closePopup;
  // Plays the part of the popup: it keeps the callback, so the test can decide when the popup
  // closes.
  Ships().OnCargoPopupRequested.Subscribe(*this, [&](const auto& onClosed) { closePopup = onClosed; });

  Ships().ShowCargoPopupIfTemporaryStorageHasItems([&] { ++completions; });
  // With nothing waiting, the completion runs at once and no popup is asked for.
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(closePopup);

  AddGoods("rope", 6);
  Ships().ShowCargoPopupIfTemporaryStorageHasItems([&] { ++completions; });
  // After an overflow the completion waits until the popup is closed, so the count does not move
  // yet.
  EXPECT_EQ(completions, 1);
  closePopup();
  EXPECT_EQ(completions, 2);
}

}  // namespace
}  // namespace Brinehold
