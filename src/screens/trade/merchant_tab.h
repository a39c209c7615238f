#pragma once

#include "engine/core/ref.h"
#include "screens/trade/merchant_stand.h"

namespace Brinehold {

// A page of the merchant's popup.
class IMerchantTab {
 public:
  virtual ~IMerchantTab() = default;

  // Shows it, filled afresh from the stand, or hides it.
  virtual void RefreshTab(bool isActive, const Engine::Ref<IMerchantStand>& stand) = 0;
};

}  // namespace Brinehold
