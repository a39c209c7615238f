/*
 * Lays out a mock head-up display with two windows at hand. Build makes the buttons, then both
 * windows, then the top bar on a canvas of its own. The windows start hidden; the barrel button
 * opens the merchant and the settings button opens the gallery. Closing a window only deactivates
 * it, so the same one is shown again next time.
 */
#include "app/showcase/sample_screen.h"

#include "app/showcase/sample_merchant.h"
#include "app/showcase/widget_gallery.h"
#include "shell/kit/kit.h"

namespace Brinehold {
namespace {

namespace Anchor = Ui::Anchor;

constexpr int TopBarOrder = 100;
constexpr float AvatarSize = 156;
constexpr float CornerButtonSize = 164;
constexpr float SideButtonSize = 140;

// The window that the view has built, hidden until it is asked for.
Ref<WindowFrame> Closable(const Engine::Component& view) {
  // The view must have built its WindowFrame by now, because the result is dereferenced at once.
  WindowFrame& window = *view.GetObject().GetInChildren<WindowFrame>();
  // A tap on the backdrop closes the window just as the close button does.
  for (Ui::Button* button : {&window.CloseButton(), &window.Backdrop()}) {
    button->Clicked.Subscribe(window, [&window] { window.SetActive(false); });
  }
  window.SetActive(false);
  return window;
}

}  // namespace

void SampleScreen::Build(Kit& ui) {
  ui.SafeArea([&] { BuildButtons(ui); }).Padding(Theme::ScreenMargin);
  _merchant = Closable(*ui.View<SampleMerchant>());
  _gallery = Closable(*ui.View<WidgetGallery>());
  // The order of 100 puts the bar above the canvas of order 0 that holds this view, windows
  // included.
  ui.ScreenCanvas(TopBarOrder, [&] { ui.SafeArea([&] { BuildTopBar(ui); }).Padding(Theme::ScreenMargin); });
}

void SampleScreen::BuildTopBar(Kit& ui) {
  ui.Row([&] {
      ui.Portrait(AvatarSize)->Show(Sprite{"portraits/captain_red"}, Rarity::Legendary);
      // Grow gives this column the width that the portrait, the chips and the button leave over.
      ui.Column([&] {
          ui.ProgressBar()->SetValue(0.65f);
          ui.Label(Style::Hud, "Level 7")->SetAlignment(Engine::Text::Alignment::Left);
        }).Grow();
      ui.Chip(Sprite{"currency/gold"}, "1 250");
      ui.Chip(Sprite{"currency/gems"}, "30");
      ui.IconButton(Sprite{"icons/settings"}, Tone::Sea).Name("SettingsButton").OnClick(*this, [this] {
        _gallery->SetActive(true);
      });
    })
      .Gap(Theme::SmallGap)
      .AlignSelf(Ui::Align::Stretch, Ui::Align::Start);
}

void SampleScreen::BuildButtons(Kit& ui) {
  // The offset of 250 keeps the notice below the top bar, whose portrait is 156 high.
  ui.Chip(Sprite{"icons/island"},
          "New <color=#FFC640><style=BoldUppercase>island</style></color> discovered!")
      .Anchor(Anchor::Top, {0, -250});
  ui.Column([&] {
      ui.Badge(*ui.IconButton(Sprite{"icons/scroll"}, Tone::Wood, SideButtonSize))->SetCount(2);
      ui.IconButton(Sprite{"icons/lighthouse"}, Tone::Wood, SideButtonSize);
    })
      .Gap(Theme::Gap)
      .AlignSelf(Ui::Align::Start, Ui::Align::Center);
  ui.Row([&] {
      // _merchant is still empty while this row is built. The handler reads it through this at the
      // click, after Build has set it.
      ui.IconButton(Sprite{"icons/barrel"}, Tone::Wood, CornerButtonSize)
          .Name("MerchantButton")
          .OnClick(*this, [this] { _merchant->SetActive(true); });
      ui.Button(Sprite{"icons/anchor"}, "Drop anchor", Tone::Gold, ButtonSize::Large);
      ui.IconButton(Sprite{"icons/helm"}, Tone::Wood, CornerButtonSize);
    })
      .Justify(Ui::Align::Stretch)
      .AlignSelf(Ui::Align::Stretch, Ui::Align::End);
}

}  // namespace Brinehold
