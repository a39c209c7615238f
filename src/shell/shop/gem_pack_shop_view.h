/*
 * Declares the shop offer for one gem pack, fixed by the product id given at construction; Build
 * must run before RefreshView, which fills in its parts.
 */
#pragma once

#include <string>

#include "shell/shop/base_shop_item_view.h"

namespace Brinehold {

class Sparkles;

class GemPackShopView final : public BaseShopItemView {
 public:
  explicit GemPackShopView(std::string productId) : _productId(std::move(productId)) {}

  void Build(Kit& ui);
  void RefreshView() override;

 private:
  void OnPurchaseCompleted() override;

  std::string _productId;
  Ref<Ui::Label> _nameText;
  Ref<IconText> _descriptionText;
  Ref<Sparkles> _fountain;
};

}  // namespace Brinehold
