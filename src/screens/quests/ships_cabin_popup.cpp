/*
 * Lists the passengers aboard and lets the player give up the quest of one. Show keeps the ship
 * and the avatars, and ListPassengers draws both the stats and the tiles from them. A tile's
 * button asks first; on a yes the quest is ended and the list drawn again.
 */
#include "screens/quests/ships_cabin_popup.h"

#include "screens/crew/cabin_stats_tile.h"
#include "screens/empty_notice.h"
#include "screens/quests/quest_card.h"
#include "shell/kit/kit.h"
#include "shell/popups/info_popup.h"
#include "state/model/ship.h"
#include "state/services/game_services_manager.h"

namespace Brinehold {

void ShipsCabinPopup::Build(Kit& ui) {
  BuildWindow(ui, "Cabins", [&] {
    _cabinStatsTile = ui.View<CabinStatsTile>();
    _passengerTiles = ui.List(
        EmptyNotice("ships/schooner", "No passengers aboard.\nTravellers wait for a ship at the Bay."));
  });
}

void ShipsCabinPopup::Show(const Ship& ship, const std::vector<AvatarInfo>& avatars) {
  // A pointer, not a copy: each redraw reads the ship's present state, so the ship must outlive
  // the popup's use of it.
  _ship = &ship;
  _avatars = avatars;
  ListPassengers();
}

void ShipsCabinPopup::ListPassengers() {
  _cabinStatsTile->Set(*_ship);
  _passengerTiles.Show(_ship->Passengers(), [this](PassengerTile& tile, const Passenger& passenger) {
    tile.SetupTile(passenger, FindAvatarPicture(_avatars, passenger.AvatarId),
                   [this, id = passenger.PassengerId] { AskToRemove(id); });
  });
}

void ShipsCabinPopup::AskToRemove(const std::string& passengerId) {
  // Holds its own copy of the id, since the answer may come after this call has returned.
  const auto remove = [this, passengerId] {
    GameServicesManager::Instance().CompleteRemovedPassengerQuest(passengerId);
    ListPassengers();
  };
  InfoPopup::Ask(*this, {.Title = "Remove Quest",
                         .Message = "Are you sure you want to remove this quest",
                         .ConfirmButtonText = "Yes",
                         .CancelButtonText = "No",
                         .OnConfirmed = remove});
}

}  // namespace Brinehold
