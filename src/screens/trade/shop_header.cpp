#include "screens/trade/shop_header.h"

#include <fmt/core.h>

#include "screens/cargo/capacity_bar.h"
#include "screens/trade/shop_buttons.h"
#include "shell/kit/kit.h"
#include "state/model/cargo.h"
#include "state/util/constants.h"

namespace Brinehold {
namespace {

constexpr float CapacityFontSize = 36;
constexpr float BarHeight = 30;

}  // namespace

void ShopHeader::Build(Kit& ui) {
  ui.Row([&] {
      ui.Column([&] {
          _cargoCapacityText = ui.Label(Style::Heading).Name("CargoCapacityText");
          _capacityBar = ui.View<CapacityBar>().Height(BarHeight);
        })
          .Grow()
          .Gap(Theme::SmallGap / 2);
      _shopButtons = ui.View<ShopButtons>();
    }).Gap(Theme::Gap);
  _cargoCapacityText->SetFontSize(CapacityFontSize);
}

void ShopHeader::RefreshCargoCapacity(const Cargo& cargo) {
  _cargoCapacityText->SetText(fmt::format(Constants::CargoCapacitySourceText, cargo.GetTakenCargoSpace(),
                                          cargo.CargoCapacity(), cargo.GetRemainingSpace()));
  _capacityBar->Show(cargo);
}

}  // namespace Brinehold
