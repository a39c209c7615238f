#pragma once

#include "shell/kit/kit_fwd.h"

namespace Brinehold {

class CapacityBar;
class Cargo;
class ShopButtons;

// What stands above every list of goods to buy or sell: the room in the hold, and the quantity buttons.
class ShopHeader final : public Engine::Component {
 public:
  void Build(Kit& ui);
  void RefreshCargoCapacity(const Cargo& cargo);

  ShopButtons& Buttons() const { return *_shopButtons; }

 private:
  Ref<CapacityBar> _capacityBar;
  Ref<ShopButtons> _shopButtons;
};

}  // namespace Brinehold
