#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/model/cargo_item_data.h"
#include "state/util/date_time.h"
#include "state/util/enums.h"
#include "state/util/ordered_map.h"

namespace Brinehold {

struct SpecialAreaDataDTO;

// A region's plantation or village. Once unlocked it keeps a stock of goods for sale, and offers one
// piece for free every so often.
class SpecialAreaData {
 public:
  SpecialAreaData(SpecialArea specialAreaType, Rarity areaRarity, std::string_view regionName);
  // Saved goods that the catalogue no longer has are dropped.
  SpecialAreaData(const SpecialAreaDataDTO& record, std::string_view regionName);

  SpecialArea SpecialAreaType() const { return _specialAreaType; }
  // The rarest goods that it produces.
  Rarity AreaRarity() const { return _areaRarity; }
  bool IsUnlocked() const { return _isUnlocked; }
  // "Sweetwater Plantation".
  const std::string& GetRegionSpecialAreaName() const { return _regionSpecialAreaName; }

  // Also draws the first free resource.
  void Unlock();

  // The pieces in stock by item id, all counts above 0.
  const OrderedMap<std::string, int32_t>& GeneratedResources() const { return _generatedResources; }
  // The stock as offers, at the price that the captain can negotiate.
  std::vector<CargoItemData> GetGeneratedResources() const;
  // Adds one interval's produce to the stock.
  void GenerateResources();
  void RemoveResource(const std::string& itemId, int quantity);

  const std::optional<std::string>& GeneratedFreeResourceId() const { return _generatedFreeResourceId; }
  DateTime NextFreeResourcesGenerationDate() const { return _nextFreeResourcesGenerationDate; }
  // Puts the free resource into the hold and starts the wait for the next. The caller checks that the
  // last wait is over, and shows the new resource afterwards.
  void GiveFreeResource();

 private:
  const ItemPreset* DrawProduce() const;
  void GenerateFreeResource();

  SpecialArea _specialAreaType;
  Rarity _areaRarity;
  std::string _regionSpecialAreaName;
  bool _isUnlocked = false;
  OrderedMap<std::string, int32_t> _generatedResources;
  std::optional<std::string> _generatedFreeResourceId;
  DateTime _nextFreeResourcesGenerationDate;
};

}  // namespace Brinehold
