#pragma once

#include "shell/shop/base_shop_item_view.h"

namespace Brinehold {

// The offer of the ad removal. It hides once that is owned.
class RemoveAdsShopView final : public BaseShopItemView {
 public:
  // From the purchase to the closing of the window in which it was made, in real time.
  static constexpr float ClosingDelay = 0.1f;

  void Build(Kit& ui);
  void RefreshView() override;

 private:
  void OnPurchaseCompleted() override;

  Ref<Ui::Label> _titleText;
  Ref<Ui::Label> _descriptionText;
};

// Lists what the ad removal makes free.
void BuildAdFreeBenefits(Kit& ui);

}  // namespace Brinehold
