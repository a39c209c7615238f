/*
 * Describes how the ship, its cargo and its passengers are laid out in JSON. The constructor that
 * takes a Ship fills these records, and RecordJson walks the Members lists to write them or read
 * them back. Reading leaves a field at its default when its key is missing or null.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "state/util/enums.h"
#include "state/util/ordered_map.h"

namespace Brinehold {

class Ship;

// Filled by position in the ShipDTO constructor, so the order of these fields must match it;
// swapped strings would still compile.
struct PassengerDTO {
  std::string passengerId;
  std::string name;
  Rarity rarity = Rarity::Common;
  std::optional<std::string> destinationId;
  std::string avatarId;

  static void Members(auto& self, auto& member) {
    member("passenger_id", self.passengerId);
    member("name", self.name);
    member("rarity", self.rarity);
    member("destination_id", self.destinationId);
    member("avatar_id", self.avatarId);
  }
};

struct ItemDTO {
  std::string itemPresetId;
  uint32_t itemValue = 0;
  float sellPriceFactor = 0;

  static void Members(auto& self, auto& member) {
    member("item_preset_id", self.itemPresetId);
    member("item_value", self.itemValue);
    member("sell_price_factor", self.sellPriceFactor);
  }
};

struct CargoSlotDTO {
  std::vector<ItemDTO> items;

  static void Members(auto& self, auto& member) { member.UnlessEmpty("items", self.items); }
};

struct CargoDTO {
  std::vector<CargoSlotDTO> cargoSlots;

  static void Members(auto& self, auto& member) { member("cargo_slots", self.cargoSlots); }
};

struct ShipStatDTO {
  int currentLevel = 0;
  Rarity currentRarity = Rarity::Common;

  static void Members(auto& self, auto& member) {
    member("current_level", self.currentLevel);
    member("current_rarity", self.currentRarity);
  }
};

// The record of the save file "Ship".
struct ShipDTO {
  std::vector<PassengerDTO> passengers;
  CargoDTO cargo;
  std::string currentShipId;
  std::vector<std::string> ownedShips;
  // Ship id, then stat type, then level and rarity. The stat type is a JSON key by name, while
  // currentRarity is written as a number.
  OrderedMap<std::string, OrderedMap<ShipStatType, ShipStatDTO>> stats;
  // A count of 0 is written like any other, so an absent value stays distinct from having no ammo.
  std::optional<int> currentAmmoAmount;
  std::optional<std::string> shipBodyColor;
  std::string saveVersion;

  ShipDTO() = default;
  ShipDTO(const Ship& ship, std::string saveVersion);

  static void Members(auto& self, auto& member) {
    member.UnlessEmpty("passengers", self.passengers);
    member("cargo", self.cargo);
    member("current_ship_id", self.currentShipId);
    member("owned_ships", self.ownedShips);
    member("stats", self.stats);
    member("current_ammo_amount", self.currentAmmoAmount);
    member("ship_body_color", self.shipBodyColor);
    member("save_version", self.saveVersion);
  }
};

}  // namespace Brinehold
