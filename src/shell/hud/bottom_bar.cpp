/*
 * Lays out one row along the bottom with a button at each end and a centred row between them,
 * which other code fills through Middle(). Both buttons lead straight to MapActions.
 */
#include "shell/hud/bottom_bar.h"

#include "shell/kit/kit.h"

namespace Brinehold {

void BottomBar::Build(Kit& ui) {
  ui.Self().AlignSelf(Ui::Align::Stretch, Ui::Align::End);
  ui.Row([&] {
      _cargoButton = ui.IconButton(Sprite{"icons/barrel"}, Tone::Wood, ButtonSize)
                         .Name("CargoButton")
                         .OnClick(*this, &BottomBar::OpenCargo);
      // Growing takes up the spare width, which keeps the two buttons at the ends even while this
      // row is empty.
      _middle = ui.Row().Grow().Gap(Theme::Gap).Justify(Ui::Align::Center);
      _archipelagoButton = ui.IconButton(Sprite{"icons/island"}, Tone::Wood, ButtonSize)
                               .Name("ArchipelagoButton")
                               .OnClick(*this, &BottomBar::ReturnToArchipelago);
    })
      .Gap(Theme::Gap)
      .Align(Ui::Align::End);
}

}  // namespace Brinehold
