/*
 * Turns a live Ship into its record: the cargo through RecordOf, the simple fields in the
 * initializer list, and passengers and statistics in loops.
 */
#include "state/save/ship_dto.h"

#include <utility>

#include "state/model/ship.h"

namespace Brinehold {
namespace {

CargoDTO RecordOf(const Cargo& cargo) {
  CargoDTO record;
  for (const auto& slot : cargo.CargoSlots()) {
    // Slot positions are not kept: slots of 3, 0 and 2 pieces become two entries, of 3 and 2.
    if (slot->IsEmpty()) continue;
    std::vector<ItemDTO>& items = record.cargoSlots.emplace_back().items;
    for (const Item& piece : slot->ItemsStack()) {
      items.push_back({piece.GetItemPreset().ItemId, piece.BaseGoldValue(), piece.SellPriceFactor()});
    }
  }
  return record;
}

}  // namespace

ShipDTO::ShipDTO(const Ship& ship, std::string saveVersion)
    : cargo(RecordOf(ship.GetCargo())),
      currentShipId(ship.CurrentShipId()),
      ownedShips(ship.OwnedShips()),
      currentAmmoAmount(ship.GetAmmo().AmmoCount()),
      shipBodyColor(ship.ShipBodyColor()),
      saveVersion(std::move(saveVersion)) {
  for (const Passenger& person : ship.Passengers()) {
    passengers.push_back(
        {person.PassengerId, person.PassengerName, person.Rarity, person.DestinationId, person.AvatarId});
  }
  for (const auto& [shipId, statistics] : ship.ShipsStats()) {
    for (const auto& [type, stat] : statistics->Stats()) {
      // Indexing creates the inner map with a ship's first stat, so a ship without stats gets no
      // entry.
      stats[shipId][type] = {stat->CurrentLevel(), stat->CurrentRarity()};
    }
  }
}

}  // namespace Brinehold
