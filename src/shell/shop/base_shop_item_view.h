#pragma once

#include "shell/kit/kit_fwd.h"
#include "state/data/iap_product_preset.h"

namespace Brinehold {

class ProductBanner;

// The base of an offer in the shop. It asks for the purchase; IAPManager grants it.
class BaseShopItemView : public Engine::Component {
 public:
  // An override chooses the ProductModel first.
  virtual void RefreshView();

  const IAPProductModel* ProductModel = nullptr;
  // True when a purchase starts, false when it has ended.
  Engine::Event<bool> OnPurchaseStateChanged;

 protected:
  // The parts that every offer has.
  void BuildPicture(Kit& ui, float size);
  void BuildBuyButton(Kit& ui);

  virtual void OnPurchaseCompleted() { OnPurchaseFinished(); }

 private:
  void OnBuyClicked();
  void OnPurchaseStarted() { OnPurchaseStateChanged.Raise(true); }
  void OnPurchaseFinished() { OnPurchaseStateChanged.Raise(false); }

  Ref<ProductBanner> _image;
  Ref<PushButton> _buyButton;
};

}  // namespace Brinehold
