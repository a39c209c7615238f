/*
 * Exercises the popup for goods that do not fit in the hold: swapping, choosing quantities,
 * discarding and closing. The fixture fills the hold, leaves rope in temporary storage and opens
 * the popup with a callback that counts completions. The tests act through scripted taps and
 * drags, then compare the hold, the storage and that count.
 */
#include "support/played_game.h"

namespace Brinehold {
namespace {

int Held(std::string_view itemId) { return TestGame::Ships().GetCargoItemQuantity(itemId); }

int Waiting(const std::string& itemId) {
  return TestGame::Ships().GetShip().GetCargo().GetItemCountInTempStorage(itemId);
}

// A full hold of timber and one ruby, with seven rope that did not fit.
class OverflowingCargo : public PlayedGame {
 protected:
  void SetUp() override {
    PlayedGame::SetUp();
    // The order matters: the ruby goes in first, timber then takes exactly the space that is left,
    // and so none of the rope fits.
    TestGame::AddGoods("ruby", 1);
    Timber = TestGame::Ships().GetRemainingSpaceInCargo();
    TestGame::AddGoods("timber", Timber);
    TestGame::AddGoods("rope", 7);
    TestGame::Ships().ShowCargoPopupIfTemporaryStorageHasItems([this] { ++Completions; });
  }

  int Timber = 0;
  // How often the popup's completion callback has run.
  int Completions = 0;
};

TEST_F(OverflowingCargo, GoodsAreSwappedByTapsAndDrags) {
  // Rope is refused while the hold is full. Moving out the ruby and 3 timber frees four places, so
  // the picker offers 4 of the 7 rope.
  Play(R"(tap @TemporaryStorageUI/rope
          expect "Cargo Full"
          tap @OkButton
          drag @TemporaryStorageUI/rope to @CargoSlotsView
          expect "Cargo Full"
          tap @OkButton
          tap @CargoSlotsView/ruby
          expect @TemporaryStorageUI/ruby
          drag @CargoSlotsView/timber to @TemporaryStorageUI
          tap @QuantityInputField
          type "3"
          tap @ConfirmButton
          drag @TemporaryStorageUI/rope to @CargoSlotsView
          expect @QuantityInputField "4")");
  // Two quick taps must move the rope once: 7 - 4 leaves 3 waiting.
  DoubleTap("ConfirmButton");
  EXPECT_EQ(Waiting("rope"), 3);
  EXPECT_EQ(Waiting("timber"), 3);

  // The swapped hold must come back unchanged after a restart.
  Restart();
  EXPECT_EQ(Held("rope"), 4);
  EXPECT_EQ(Held("timber"), Timber - 3);
  EXPECT_EQ(Held("ruby"), 0);
}

TEST_F(OverflowingCargo, ThePickerKeepsToItsRange) {
  // Two steps of minus 5 from 7 stop at 0, and confirming 0 leaves the picker open. A typed 99
  // falls back to 7 and an emptied field becomes 1. One more tap makes 2, so 5 of the 7 rope
  // remain.
  Play(R"(drag @TemporaryStorageUI/rope to @DiscardItemSlotUI
          tap @Btn1
          expect @QuantityInputField "7"
          tap @BtnMinus5
          tap @BtnMinus5
          expect @QuantityInputField "0"
          tap @ConfirmButton
          tap @QuantityInputField
          type "99"
          key return
          expect @QuantityInputField "7"
          tap @QuantityInputField
          key backspace
          key return
          expect @QuantityInputField "1"
          tap @Btn1
          tap @ConfirmButton
          expect @TemporaryStorageUI/rope "5")");
}

TEST_F(OverflowingCargo, OnlyAConfirmedDiscardLosesGoods) {
  // Tries each way out of the prompt in turn; the ruby is shown nowhere while the prompt is open
  // and must be back in the hold afterwards.
  for (const std::string wayOut : {"@CancelButton", "@CargoItemPopup/CloseButton", "5 5"}) {
    Play(
        "drag @CargoSlotsView/ruby to @DiscardItemSlotUI\nexpect \"Discard Item\"\nexpect-no @ruby\nwait "
        "0.5");
    Play("tap " + wayOut + "\nexpect @CargoSlotsView/ruby");
  }
  Play(R"(drag @CargoSlotsView/ruby to @DiscardItemSlotUI
          tap @ConfirmButton
          expect @CargoSlotsView/timber)");
  EXPECT_EQ(Held("ruby"), 0);
  EXPECT_EQ(Held("timber"), Timber);
}

TEST_F(OverflowingCargo, ADropThatEmptiesTheStorageEndsTheDragAndTheWarning) {
  // Frees one place and leaves one rope, so that a single drop empties the storage.
  TestGame::Ships().RemoveCargoItems("ruby", 1);
  TestGame::Ships().RemoveItemsFromTemporaryStorage("rope", 6);
  Play(R"(drag @TemporaryStorageUI/rope to @CargoSlotsView
          expect @CargoSlotsView/rope
          expect-no @DraggableItemUI
          tap @CloseButton
          wait 1)");
  // With nothing left to discard, the close button finishes at once, without a warning to confirm.
  EXPECT_EQ(Completions, 1);
}

TEST_F(OverflowingCargo, EveryWayOfClosingWarnsFirst) {
  Play(R"(wait 1
          tap 5 5
          expect "will be discarded"
          tap @InfoPopup/CloseButton
          wait 1)");
  // Dismissing the warning keeps the goods and does not complete the popup.
  EXPECT_EQ(Waiting("rope"), 7);
  EXPECT_EQ(Completions, 0);

  Play(R"(tap @CloseButton
          tap @OkButton
          wait 1)");
  // Confirming the warning is what discards the rope and runs the callback, once.
  EXPECT_EQ(Waiting("rope"), 0);
  EXPECT_EQ(Completions, 1);
}

}  // namespace
}  // namespace Brinehold
