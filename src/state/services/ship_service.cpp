/*
 * Loads the ship on demand and wraps its changes in saving and events. Awake ties it to upgrades
 * and skills, which lead to a recalculated cargo capacity or fresh ammunition, and to cargo slots,
 * whose changes tidy the hold. Passengers come and go here, with the quest log deciding which
 * namesake may be removed. The crew service supplies the capacity bonus, so the ship cannot be
 * built without it.
 */
#include "state/services/ship_service.h"

#include <algorithm>
#include <utility>

#include "state/data/common_game_assets.h"
#include "state/model/quest.h"
#include "state/model/quest_node.h"
#include "state/save/ship_dto.h"
#include "state/services/crew_service.h"
#include "state/services/game_services_manager.h"
#include "state/services/quests_service.h"
#include "state/util/text_extensions.h"

namespace Brinehold {

void ShipService::Awake() {
  ShipStatistics::OnStatsUpgraded.Subscribe(*this, [this](const std::string& shipId, ShipStat& stat) {
    // The event carries a ship's id and may concern one that is not in use; the hold belongs to
    // the selected ship, so other ids are ignored.
    if (stat.GetStatType() == ShipStatType::Cargo && IsCurrentSelectedShip(shipId)) RefreshCargoCapacity();
  });
  NavigationSkill::SkillUpgraded.Subscribe(
      *this, [this](NavigationSkillType skill) { OnNavigationSkillUpgraded(skill); });
  LeadershipSkill::SkillUpgraded.Subscribe(*this, [this](LeadershipSkillType skill) {
    if (skill == LeadershipSkillType::OptimizedLogistics) RefreshCargoCapacity();
  });
  CargoSlot::OnCargoChanged.Subscribe(*this, [this] {
    // A slot that has just been emptied is cleared away before the change is marked for saving.
    GetCargo().CleanUpEmptySlots();
    MarkAsDirty();
  });
}

// The reference lasts until LoadData or CreateDefault builds another Ship.
Ship& ShipService::GetShip() {
  if (!_ship) LoadData();
  return *_ship;
}

void ShipService::BuyShip(const std::string& shipId) {
  if (GetShip().AddOwnedShip(shipId)) MarkAsDirty();
}

void ShipService::SelectShip(const std::string& shipId) {
  if (!GetShip().SetShipId(shipId)) return;
  // The new ship has its own capacity, which is set before listeners hear of the change. The
  // refresh also marks the ship for saving.
  RefreshCargoCapacity();
  OnAppearanceChanged.Raise();
}

void ShipService::BuyAndActivateShip(const std::string& shipId) {
  BuyShip(shipId);
  SelectShip(shipId);
  // SelectShip returns early when the id is not changed, so the capacity is worked out here for
  // that case too.
  GetShip().UpdateCargoCapacity(CalculateCargoHoldsTotalCapacity());
}

void ShipService::SaveBodyColor(Engine::Color bodyColor) {
  GetShip().SetBodyColor(bodyColor);
  MarkAsDirty();
  OnAppearanceChanged.Raise();
}

int ShipService::GetCargoHoldCapacityBonus() {
  return GameServicesManager::Instance().GetCrewService().GetCargoHoldCapacityBonus();
}

void ShipService::RefreshCargoCapacity() {
  GetShip().UpdateCargoCapacity(CalculateCargoHoldsTotalCapacity());
  MarkAsDirty();
}

void ShipService::OnNavigationSkillUpgraded(NavigationSkillType skill) {
  if (skill == NavigationSkillType::ExpandedCargoHolds) {
    RefreshCargoCapacity();
  } else if (skill == NavigationSkillType::EnhancedAmmunitionStorage) {
    GetShip().ReloadAmmo();
  }
}

// Checks each resource on its own, and an empty list counts as enough: a price without goods
// passes.
bool ShipService::HasEnoughResources(const Resources& resources) {
  return std::all_of(resources.begin(), resources.end(), [this](const auto& resource) {
    return HasEnoughResource(resource.first, resource.second);
  });
}

void ShipService::AddCargoItem(const CargoItemData& cargoData, float sellPriceFactor) {
  GetCargo().AddCargoItems(cargoData, sellPriceFactor);
  MarkAsDirty();
}

void ShipService::RemoveCargoItems(const Resources& cargo) {
  for (const auto& [itemId, quantity] : cargo) GetCargo().RemoveCargoItems(itemId, quantity);
  MarkAsDirty();  // Also for no goods at all: an upgrade that costs only gold is saved by this.
}

void ShipService::RemoveCargoItems(std::string_view itemId, int amount) {
  GetCargo().RemoveCargoItems(itemId, amount);
  MarkAsDirty();
}

void ShipService::MoveItemToTemporaryStorage(const std::vector<Item>& items) {
  GetCargo().MoveItemsToTemporaryStorage(items);
  MarkAsDirty();
}

void ShipService::TransferItemsToCargo(const Item& item, int amount) {
  GetCargo().TransferItemsFromTemporaryStorage(item, amount);
  MarkAsDirty();
}

// The callback goes one of two ways: to the popup's listeners when items wait in temporary
// storage, or straight back to the caller. It may be empty; the direct path checks for that, while
// listeners get it as it was passed.
void ShipService::ShowCargoPopupIfTemporaryStorageHasItems(std::function<void()> onCompleted) {
  if (HasAnyCargoInTemporaryStorage()) {
    OnCargoPopupRequested.Raise(onCompleted);
  } else if (onCompleted) {
    onCompleted();
  }
}

void ShipService::AddPassenger(Passenger passenger) {
  GetShip().AddPassenger(std::move(passenger));
  MarkAsDirty();
}

void ShipService::RemovePassenger(const std::string& passengerId) {
  // An id that is not aboard causes no write.
  if (GetShip().RemovePassenger(passengerId)) MarkAsDirty();
}

void ShipService::TryRemoveQuestPassengers(const Quest& quest) {
  if (!GetShip().RemovePassenger(quest.GetQuestGiver().Id)) return;
  for (const QuestTask& task : quest.Tasks()) {
    // Only a completed rescue has brought its survivor aboard, so open tasks are skipped.
    if (task.IsTaskType(QuestNode::RescueNodeBaseKey) && task.IsCompleted()) {
      RemoveSurvivor(TextExtensions::ToName(task.TargetId()));
    }
  }
  MarkAsDirty();
}

// A quest knows its survivor only by name, which the giver of another quest may share.
void ShipService::RemoveSurvivor(const std::string& name) {
  QuestsService& quests = GameServicesManager::Instance().GetQuestsService();
  // A copy, so the id handed to RemovePassenger below stays valid while the ship's own list
  // changes.
  const std::vector<Passenger> passengers = GetShip().Passengers();
  const auto survivor = std::find_if(passengers.begin(), passengers.end(), [&](const Passenger& passenger) {
    // With two passengers called Anna, one of them the giver of a quest still in the log, the
    // other one is chosen. If both are givers, nobody leaves.
    return passenger.PassengerName == name && !quests.IsQuestGiver(passenger.PassengerId);
  });
  if (survivor != passengers.end()) GetShip().RemovePassenger(survivor->PassengerId);
}

std::optional<std::string> ShipService::Save(bool /*forceSave*/) {
  // Saving does not load the ship; one that was never asked for is left as stored.
  if (!_ship) return std::nullopt;
  return ToJson(ShipDTO(*_ship, SaveVersion::Current));
}

void ShipService::LoadData() {
  // The bonus is passed to the constructor because it comes from the crew and not from the ship's
  // record.
  LoadRecord<ShipDTO>(
      [this](const ShipDTO& record) { _ship = std::make_unique<Ship>(record, GetCargoHoldCapacityBonus()); });
  // A shot is spent or given from many places, and each change must be saved.
  _ship->GetAmmo().OnAmmoCountChanged.Subscribe(*this, [this](int) { MarkAsDirty(); });
}

void ShipService::CreateDefault() {
  _ship = std::make_unique<Ship>(CommonGameAssets::GetDefaultPlayerShipId(), GetCargoHoldCapacityBonus());
}

}  // namespace Brinehold
