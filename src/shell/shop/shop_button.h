#pragma once

#include "shell/kit/kit_fwd.h"

namespace Brinehold {

// The HUD's way into the shop.
class ShopButton final : public Engine::Component {
 public:
  static constexpr char StoreUnavailableTitle[] = "Store Unavailable";
  static constexpr char StoreUnavailableMessage[] =
      "The store is currently unavailable.\nPlease try again later.";

  // Opens the shop, or says that it cannot be reached.
  static void ShowShop();

  void Build(Kit& ui);
};

}  // namespace Brinehold
