#pragma once

#include <string>

#include "screens/trade/base_shop_sellable_item_tile.h"

namespace Brinehold {

// Goods that a merchant wants: how far the hold is from the amount, then the sell button, then a done mark.
class MerchantRequestSellableItemTile final : public BaseShopSellableItemTile {
 public:
  void Build(Kit& ui);
  // A quantity of 0 is a request that has been filled.
  void SetupTile(const ItemPreset& item, int quantity);
  bool IsRequestCompleted() const { return Quantity() <= 0; }

  Engine::Event<const std::string&> OnRequestCompleted;  // With the item's id.

 private:
  void OnSold() override;
  void Refresh();

  Ref<IconText> _progressText;
  Ref<ProgressBar> _progressBar;
  Ref<Engine::Object> _completedUI;
};

}  // namespace Brinehold
