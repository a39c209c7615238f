#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "state/model/ship.h"
#include "state/save/saveable_service.h"

namespace Brinehold {

class Quest;

// Owns and saves the Ship, and keeps its hold and ammunition in step with its stats and the
// captain's skills. Nothing here charges gold or checks that cargo and people fit: the screens do.
class ShipService : public SaveableService {
 public:
  using Resources = OrderedMap<std::string, int>;  // Pieces by item id.

  Ship& GetShip();

  const std::string& GetCurrentSelectedShipId() { return GetShip().CurrentShipId(); }
  bool IsCurrentSelectedShip(const std::string& shipId) { return GetCurrentSelectedShipId() == shipId; }
  bool IsShipPurchased(const std::string& shipId) { return GetShip().OwnsShip(shipId); }
  void BuyShip(const std::string& shipId);
  void SelectShip(const std::string& shipId);
  void BuyAndActivateShip(const std::string& shipId);
  void SaveBodyColor(Engine::Color bodyColor);

  ShipStat& GetShipStat(const std::string& shipId, ShipStatType type) {
    return GetShip().GetShipStat(shipId, type);
  }
  Rarity GetShipStatRarity(const std::string& shipId, ShipStatType type) {
    return GetShip().GetShipStatRarity(shipId, type);
  }

  int GetCargoHoldCapacityBonus();
  int CalculateCargoHoldsTotalCapacity() {
    return GetShip().GetTotalCargoCapacity(GetCargoHoldCapacityBonus());
  }
  int GetCargoTotalCapacity() { return GetCargo().CargoCapacity(); }
  int GetTakenCargoSpace() { return GetCargo().GetTakenCargoSpace(); }
  int GetRemainingSpaceInCargo() { return GetCargo().GetRemainingSpace(); }
  bool HasEnoughSpaceInCargo(int amount) { return GetCargo().HasEnoughSpace(amount); }
  int GetCargoItemQuantity(std::string_view itemId) { return GetCargo().GetCargoItemQuantity(itemId); }
  bool HasEnoughResource(std::string_view itemId, int value) {
    return GetShip().HasEnoughResourceInCargo(itemId, value);
  }
  bool HasEnoughResources(const Resources& resources);

  // What does not fit goes to the temporary storage.
  void AddCargoItem(const CargoItemData& cargoData, float sellPriceFactor);
  void RemoveCargoItems(const Resources& cargo);
  void RemoveCargoItems(const Item& item, int amount) {
    RemoveCargoItems(item.GetItemPreset().ItemId, amount);
  }
  void RemoveCargoItems(std::string_view itemId, int amount);

  bool HasAnyCargoInTemporaryStorage() { return GetCargo().HasAnyCargoInTemporaryStorage(); }
  const Cargo::TemporaryStorage& RetrieveTempStorage() { return GetCargo().RetrieveTempStorage(); }
  void MoveItemToTemporaryStorage(const std::vector<Item>& items);
  void TransferItemsToCargo(const Item& item, int amount);
  void RemoveItemsFromTemporaryStorage(const std::string& itemId, int quantity) {
    GetCargo().RemoveItemsFromTemporaryStorage(itemId, quantity);
  }
  void ClearTemporaryStorage() { GetCargo().ClearTempStorage(); }
  // Lets the player sort out what did not fit, then calls onCompleted: at once when everything did.
  void ShowCargoPopupIfTemporaryStorageHasItems(std::function<void()> onCompleted = {});

  bool HasSpaceInCabin() { return GetShip().GetFreeSpotsCount() > 0; }
  void AddPassenger(Passenger passenger);
  void RemovePassenger(const std::string& passengerId);
  // Puts the giver ashore, together with the survivors rescued for their quest.
  void TryRemoveQuestPassengers(const Quest& quest);

  std::string SaveKey() const override { return "Ship"; }
  std::optional<std::string> Save(bool forceSave) override;
  void LoadData() override;

  // Another ship has been chosen, or another colour.
  Engine::Event<> OnAppearanceChanged;
  // Asks for the cargo popup. The argument, which may be empty, is to be called when it has closed.
  Engine::Event<const std::function<void()>&> OnCargoPopupRequested;

 protected:
  void Awake() override;
  void CreateDefault() override;

 private:
  Cargo& GetCargo() { return GetShip().GetCargo(); }
  void RefreshCargoCapacity();
  void OnNavigationSkillUpgraded(NavigationSkillType skill);
  void RemoveSurvivor(const std::string& name);

  std::unique_ptr<Ship> _ship;
};

}  // namespace Brinehold
