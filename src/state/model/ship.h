#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "state/model/ammo.h"
#include "state/model/cargo.h"
#include "state/model/passenger.h"
#include "state/model/ship_statistics.h"
#include "state/util/ordered_map.h"

namespace Brinehold {

struct ShipDTO;

// Everything the player owns at sea. The hold, the ammunition and the passengers move along when the
// player changes ship. Nothing here asks to be saved: the ShipService's operations do.
class Ship {
 public:
  Ship(std::string defaultShip, int cargoHoldSkillBonusValue);
  // A ship that has left the catalogue is logged and dropped; the default ship then takes its place.
  Ship(const ShipDTO& record, int cargoHoldSkillBonusValue);

  const std::string& CurrentShipId() const { return _currentShipId; }
  // False when it is the current ship already. Whether the player owns it is not checked.
  bool SetShipId(const std::string& shipId);
  // In order of purchase.
  const std::vector<std::string>& OwnedShips() const { return _ownedShips; }
  bool OwnsShip(const std::string& shipId) const;
  // False when the player owns it already.
  bool AddOwnedShip(const std::string& shipId);

  // "#RRGGBBAA".
  const std::string& ShipBodyColor() const { return _shipBodyColor; }
  void SetBodyColor(Engine::Color bodyColor);

  // Every ship of the catalogue has its stats, owned or not. Any other id throws.
  const OrderedMap<std::string, std::unique_ptr<ShipStatistics>>& ShipsStats() const { return _shipsStats; }
  ShipStat& GetShipStat(const std::string& shipId, ShipStatType shipStatType) const;
  Rarity GetShipStatRarity(const std::string& shipId, ShipStatType shipStatType) const;

  Cargo& GetCargo() { return _cargo; }
  const Cargo& GetCargo() const { return _cargo; }
  int GetTotalCargoCapacity(int cargoHoldSkillBonus) const;
  void UpdateCargoCapacity(int newCapacity) { _cargo.UpdateCargoCapacity(newCapacity); }
  bool HasEnoughResourceInCargo(std::string_view itemId, int amount) const {
    return _cargo.GetCargoItemQuantity(itemId) >= amount;
  }

  Ammo& GetAmmo() { return _ammo; }
  const Ammo& GetAmmo() const { return _ammo; }
  int GetTotalAmmo() const;
  bool IsAmmoExist() const { return _ammo.IsExist(); }
  void IncreaseAmmo(int value) { _ammo.Increase(value); }
  void DecreaseAmmo(int value) { _ammo.Decrease(value); }
  void ReloadAmmo() { _ammo.ReloadAmmo(GetTotalAmmo()); }

  // In the order they came aboard.
  const std::vector<Passenger>& Passengers() const { return _passengers; }
  // Null when not aboard. Good until somebody boards or leaves.
  Passenger* FindPassenger(const std::string& passengerId);
  // Boards even when the cabins are full.
  void AddPassenger(Passenger passenger);
  // False when not aboard.
  bool RemovePassenger(const std::string& passengerId);

  // Passengers and crew share the cabins. The free places are negative when they are over-full.
  int GetTotalCabinsCapacity() const;
  int GetPassengersCount() const { return static_cast<int>(_passengers.size()); }
  int GetCrewMembersCount() const;
  int GetTotalTakenSpotsInCabin() const { return GetPassengersCount() + GetCrewMembersCount(); }
  int GetFreeSpotsCount() const { return GetTotalCabinsCapacity() - GetTotalTakenSpotsInCabin(); }

 private:
  void RestoreFleet(const ShipDTO& record);
  void TryAddMissingShips();
  int GetCurrentShipValue(ShipStatType statType, ShipSubStatType subStatType) const;

  std::vector<Passenger> _passengers;
  Cargo _cargo{0};
  Ammo _ammo{0};
  std::string _currentShipId;
  std::vector<std::string> _ownedShips;
  std::string _shipBodyColor;
  OrderedMap<std::string, std::unique_ptr<ShipStatistics>> _shipsStats;
};

}  // namespace Brinehold
