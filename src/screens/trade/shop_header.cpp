/*
 * Puts the hold's gauge and the quantity buttons in one row. The owner passes in the cargo at each
 * refresh, since the header keeps no reference to it.
 */
#include "screens/trade/shop_header.h"

#include <fmt/core.h>

#include "screens/cargo/capacity_bar.h"
#include "screens/trade/shop_buttons.h"
#include "shell/kit/kit.h"
#include "state/model/cargo.h"
#include "state/util/constants.h"

namespace Brinehold {

void ShopHeader::Build(Kit& ui) {
  ui.Row([&] {
      _capacityBar = ui.View<CapacityBar>().Name("CargoCapacityText").Grow();
      _shopButtons = ui.View<ShopButtons>();
    }).Gap(Theme::SmallGap);
}

void ShopHeader::RefreshCargoCapacity(const Cargo& cargo) {
  // The text's places are filled in this order: taken, total, free.
  _capacityBar->Caption().SetText(fmt::format(Constants::CargoCapacitySourceText, cargo.GetTakenCargoSpace(),
                                              cargo.CargoCapacity(), cargo.GetRemainingSpace()));
  _capacityBar->Show(cargo);
}

}  // namespace Brinehold
