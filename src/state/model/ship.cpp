/*
 * Holds the player's fleet together with the hold, ammunition and passengers that stay when the
 * ship changes. Both constructors fill the stats of the whole catalogue first, because capacity
 * and ammunition are read from the current ship's stats, and end by registering that ship for
 * upgrade events. SetShipId later moves this registration, so that only the ship being sailed
 * reports upgrades. Ammunition and cabin totals also ask the crew service for a skill bonus, so
 * that service has to be available while a ship is being built.
 */
#include "state/model/ship.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "state/data/common_game_assets.h"
#include "state/save/ship_dto.h"
#include "state/services/crew_service.h"
#include "state/services/game_services_manager.h"
#include "state/util/collections_extensions.h"
#include "state/util/constants.h"
#include "state/util/helper_extensions.h"

namespace Brinehold {
namespace {

CrewService& GetCrewService() { return GameServicesManager::Instance().GetCrewService(); }

// The returned test refers to the caller's string and does not copy it, so it must not outlive
// that string. Both uses finish within one statement.
auto HasId(const std::string& passengerId) {
  return [&passengerId](const Passenger& passenger) { return passenger.PassengerId == passengerId; };
}

}  // namespace

// The owned list is filled from _currentShipId, not from the parameter, which has been moved from
// by then. This relies on _currentShipId being declared before _ownedShips in the class.
Ship::Ship(std::string defaultShip, int cargoHoldSkillBonusValue)
    : _currentShipId(std::move(defaultShip)), _ownedShips{_currentShipId} {
  TryAddMissingShips();
  UpdateCargoCapacity(GetTotalCargoCapacity(cargoHoldSkillBonusValue));
  ReloadAmmo();
  SetBodyColor(Constants::Brown);
  _shipsStats.at(_currentShipId)->RegisterStatsEvents();
}

// The hold starts with a capacity of 0 because the current ship is not known until RestoreFleet
// has run.
Ship::Ship(const ShipDTO& record, int cargoHoldSkillBonusValue)
    : _passengers(record.passengers.begin(), record.passengers.end()),
      _cargo(record.cargo, 0),
      _shipBodyColor(record.shipBodyColor.value_or(HelperExtensions::ToHtmlStringRGBA(Constants::Brown))) {
  RestoreFleet(record);
  UpdateCargoCapacity(GetTotalCargoCapacity(cargoHoldSkillBonusValue));
  // Without a saved amount the ship starts with a full load. The total is worked out in either
  // case, since the argument of value_or is evaluated before the call.
  _ammo.ReloadAmmo(record.currentAmmoAmount.value_or(GetTotalAmmo()));
  _shipsStats.at(_currentShipId)->RegisterStatsEvents();
}

void Ship::RestoreFleet(const ShipDTO& record) {
  for (const auto& [shipId, stats] : record.stats) {
    // Tested first because building the stats of a ship that the catalogue lacks throws, which
    // would stop the whole load.
    if (CommonGameAssets::GetShipPreset(shipId)) {
      _shipsStats[shipId] = std::make_unique<ShipStatistics>(shipId, stats);
    } else {
      Engine::Log::Error("Saved ship {shipId} no longer exists", shipId);
    }
  }
  // Gives fresh stats to catalogue ships that the save does not mention. From here on _shipsStats
  // covers the catalogue, so the lookups below also tell whether a ship still exists.
  TryAddMissingShips();

  for (const std::string& shipId : record.ownedShips) {
    if (_shipsStats.contains(shipId)) AddOwnedShip(shipId);
  }

  _currentShipId = record.currentShipId;
  if (!_shipsStats.contains(_currentShipId)) {
    Engine::Log::Error("Current ship {shipId} no longer exists, sailing the default ship", _currentShipId);
    _currentShipId = CommonGameAssets::GetDefaultPlayerShipId();
    AddOwnedShip(_currentShipId);
  }
}

void Ship::TryAddMissingShips() {
  for (const ShipPreset& preset : CommonGameAssets::GetAllShips()) {
    // The lookup creates an empty slot for a new id. Only empty slots are filled, so restored
    // levels survive.
    std::unique_ptr<ShipStatistics>& stats = _shipsStats[preset.ShipId];
    if (!stats) stats = std::make_unique<ShipStatistics>(preset.ShipId);
  }
}

bool Ship::SetShipId(const std::string& shipId) {
  if (shipId == _currentShipId) return false;
  // An unknown id throws here, before anything has changed, so the old ship stays current and
  // registered.
  _shipsStats.at(shipId)->RegisterStatsEvents();
  _shipsStats.at(_currentShipId)->UnregisterStatsEvents();
  _currentShipId = shipId;
  return true;
}

bool Ship::OwnsShip(const std::string& shipId) const {
  return CollectionsExtensions::Contains(_ownedShips, shipId);
}

bool Ship::AddOwnedShip(const std::string& shipId) {
  if (OwnsShip(shipId)) return false;
  _ownedShips.push_back(shipId);
  return true;
}

void Ship::SetBodyColor(Engine::Color bodyColor) {
  _shipBodyColor = HelperExtensions::ToHtmlStringRGBA(bodyColor);
}

// Hands out a stat that can be changed even from a const ship, because the map holds pointers and
// only the pointers are const.
ShipStat& Ship::GetShipStat(const std::string& shipId, ShipStatType shipStatType) const {
  return *_shipsStats.at(shipId)->Stats().at(shipStatType);
}

Rarity Ship::GetShipStatRarity(const std::string& shipId, ShipStatType shipStatType) const {
  return GetShipStat(shipId, shipStatType).CurrentRarity();
}

int Ship::GetCurrentShipValue(ShipStatType statType, ShipSubStatType subStatType) const {
  // Stat values are already whole numbers, so the cast loses nothing.
  return static_cast<int>(GetShipStat(_currentShipId, statType).GetCurrentStatValue(subStatType));
}

int Ship::GetTotalCargoCapacity(int cargoHoldSkillBonus) const {
  return cargoHoldSkillBonus + GetCurrentShipValue(ShipStatType::Cargo, ShipSubStatType::Capacity);
}

int Ship::GetTotalAmmo() const {
  const float bonus = GetCrewService().GetSkillValue(NavigationSkillType::EnhancedAmmunitionStorage);
  // The bonus is cut to a whole number before it is added: 2.9 adds 2.
  return static_cast<int>(bonus) + GetCurrentShipValue(ShipStatType::Ammo, ShipSubStatType::AmmoDepot);
}

int Ship::GetTotalCabinsCapacity() const {
  const float bonus = GetCrewService().GetSkillValue(LeadershipSkillType::AdditionalQuarters);
  return static_cast<int>(bonus) + GetCurrentShipValue(ShipStatType::Cabins, ShipSubStatType::Capacity);
}

int Ship::GetCrewMembersCount() const { return GetCrewService().GetCrew().GetCrewMembersCountPlayerHas(); }

Passenger* Ship::FindPassenger(const std::string& passengerId) {
  const auto passenger = std::find_if(_passengers.begin(), _passengers.end(), HasId(passengerId));
  return passenger == _passengers.end() ? nullptr : &*passenger;
}

void Ship::AddPassenger(Passenger passenger) { _passengers.push_back(std::move(passenger)); }

bool Ship::RemovePassenger(const std::string& passengerId) {
  const auto passenger = std::find_if(_passengers.begin(), _passengers.end(), HasId(passengerId));
  if (passenger == _passengers.end()) return false;
  // Erasing shifts the later passengers down, which keeps the boarding order but invalidates
  // pointers from FindPassenger.
  _passengers.erase(passenger);
  return true;
}

}  // namespace Brinehold
