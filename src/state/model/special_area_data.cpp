/*
 * Manages the stock and the free piece of one special area, both drawn at random by DrawProduce
 * from the area's type and rarity. The stock grows through GenerateResources and shrinks through
 * RemoveResource, while prices are worked out only when offers are requested. The free piece is
 * drawn on unlocking and replaced straight after each gift.
 */
#include "state/model/special_area_data.h"

#include "state/data/common_game_assets.h"
#include "state/save/map_saga_dto.h"
#include "state/services/crew_service.h"
#include "state/services/game_services_manager.h"
#include "state/services/ship_service.h"

namespace Brinehold {
namespace {

// A gift sells for just what it is worth.
constexpr float FreeResourceSellPriceFactor = 1;

}  // namespace

SpecialAreaData::SpecialAreaData(SpecialArea specialAreaType, Rarity areaRarity, std::string_view regionName)
    : _specialAreaType(specialAreaType),
      _areaRarity(areaRarity),
      _regionSpecialAreaName(std::string(regionName) + " " + Enums::GetPrettyEnumName(specialAreaType)) {}

// Starts from the other constructor, so the display name is rebuilt from the region's name and not
// read from the save.
SpecialAreaData::SpecialAreaData(const SpecialAreaDataDTO& record, std::string_view regionName)
    : SpecialAreaData(record.specialAreaType, record.areaRarity, regionName) {
  _isUnlocked = record.isUnlcked;
  _nextFreeResourcesGenerationDate = record.nextFreeResourcesGenerationDate;
  for (const auto& [itemId, count] : record.generatedResources) {
    const ItemPreset* item = CommonGameAssets::GetItemPreset(itemId);
    // Keeps the stock to known goods with positive counts. GetGeneratedResources uses each item
    // without a test and relies on this.
    if (item && count > 0) _generatedResources[item->ItemId] = count;
  }

  // An unlocked area whose saved piece is missing or unknown draws another at once; a locked one
  // waits for Unlock.
  if (record.generatedFreeResourceId && CommonGameAssets::GetItemPreset(*record.generatedFreeResourceId)) {
    _generatedFreeResourceId = record.generatedFreeResourceId;
  } else if (_isUnlocked) {
    GenerateFreeResource();
  }
}

void SpecialAreaData::Unlock() {
  _isUnlocked = true;
  GenerateFreeResource();
}

std::vector<CargoItemData> SpecialAreaData::GetGeneratedResources() const {
  // Read at each call, so a change in the crew's skill shows in the next list of offers.
  const float discount =
      GameServicesManager::Instance().GetCrewService().GetSkillValue(LeadershipSkillType::TradeNegotiator);
  std::vector<CargoItemData> offers;
  for (const auto& [itemId, count] : _generatedResources) {
    const ItemPreset* item = CommonGameAssets::GetItemPreset(itemId);
    offers.emplace_back(item, count, item->CalculateSpecialAreaGoldValue(discount));
  }
  return offers;
}

void SpecialAreaData::GenerateResources() {
  const GameConstants& constants = CommonGameAssets::GetGameConstants();
  for (int draw = 0; draw < constants.RegionGeneratedResourcesAmount.at(_areaRarity); ++draw) {
    const ItemPreset* item = DrawProduce();
    // An empty draw ends the whole round, keeping what was added before it.
    if (!item) return;
    int32_t& count = _generatedResources[item->ItemId];
    // Goods at the limit use up their draw without adding a piece.
    if (count < constants.MaxAmountOfResourceInSpecialAreaStorage) ++count;
  }
}

void SpecialAreaData::RemoveResource(const std::string& itemId, int quantity) {
  int32_t* count = _generatedResources.TryGet(itemId);
  if (!count) return;
  *count -= quantity;
  // Taking more than is held simply clears the entry: 3 in stock less 5 gives -2, which is
  // removed.
  if (*count <= 0) _generatedResources.erase(itemId);
}

void SpecialAreaData::GiveFreeResource() {
  // With nothing to give, the date of the next gift stays as it was.
  if (!_generatedFreeResourceId) return;
  const ItemPreset* item = CommonGameAssets::GetItemPreset(*_generatedFreeResourceId);
  ShipService& ship = GameServicesManager::Instance().GetShipService();
  ship.AddCargoItem(CargoItemData(item, 1, item->CalculateDefaultGoldValue()), FreeResourceSellPriceFactor);
  ship.ShowCargoPopupIfTemporaryStorageHasItems();

  // Replaces the id only after the gift has been handed over. The new wait runs from now, so
  // collecting late does not build up extra gifts.
  GenerateFreeResource();
  _nextFreeResourcesGenerationDate =
      DateTime::Now() +
      CommonGameAssets::GetGameConstants().SpecialAreaFreeResourceGenerationTimeSpanInterval;
}

const ItemPreset* SpecialAreaData::DrawProduce() const {
  return CommonGameAssets::GetDroppableRandomItem(_areaRarity, _specialAreaType);
}

void SpecialAreaData::GenerateFreeResource() {
  // Cleared first, so a draw that finds nothing leaves no offer and not the old one.
  _generatedFreeResourceId.reset();
  if (const ItemPreset* item = DrawProduce()) _generatedFreeResourceId = item->ItemId;
}

}  // namespace Brinehold
