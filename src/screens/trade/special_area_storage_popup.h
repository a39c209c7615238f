#pragma once

#include "screens/trade/base_shop_popup.h"
#include "screens/trade/special_area_stock_item_tile.h"

namespace Brinehold {

class Countdown;

// The store of a plantation or a village: what it has produced, and when it will have more.
class SpecialAreaStoragePopup final : public BaseShopPopup<SpecialAreaStockItemTile> {
 public:
  static constexpr PopupType Type = PopupType::SpecialAreaStorage;

  SpecialAreaStoragePopup() : BaseShopPopup(Type) {}
  void Build(Kit& ui);
  // The area is one of the map saga's, which outlive every popup.
  void ShowStorage(SpecialAreaData& data);

 private:
  void InitShopContent(const Cargo& cargo) override;
  void OnItemPurchased();

  Ref<Countdown> _restockTimer;
  SpecialAreaData* _currentSpecialAreaData = nullptr;
};

}  // namespace Brinehold
