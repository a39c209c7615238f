/*
 * Fills a window with sample texts and forms set to fixed values, and puts a row of two buttons
 * beneath the list that holds them. BuildTexts and BuildForms add to whichever container is being
 * built when they are called, so calling them inside the List lambda is what places them there.
 */
#include "app/showcase/widget_gallery.h"

#include "shell/kit/kit.h"

namespace Brinehold {
namespace {

void BuildTexts(Kit& ui) {
  ui.Seascape([&] {
      ui.Image("ships/sloop").Fill();
      ui.Label(Style::Banner, "Victory!").AlignSelf(Ui::Align::Stretch, Ui::Align::End);
    })
      .Padding(Theme::SmallGap)
      .Height(300);
  ui.Label(Style::Display, "Île d’Été");
  // Mixes rich-text tags with Latin, Greek and Cyrillic letters, so a tag or a glyph that is not
  // supported shows up here.
  ui.Label(Style::Message,
           "Sell <style=C1>Timber</style> <b>now</b> for <sprite name=\"Gold\"> 1 200 or <i>later</i> for "
           "<color=orange>more</color>? <size=75%>Łódź, Αθήνα, Київ</size>");
  ui.Card([&] {
    ui.Portrait(Theme::ButtonHeight)->Show(Sprite{"portraits/navigator"}, Rarity::Rare);
    ui.Column([&] {
        ui.Label(Style::Heading, "A name that is much too long to fit on one line of this little card");
        ui.IconLabel(Sprite{"currency/star"}, Style::Body, "Defeat all enemies");
      }).Grow();
    const auto reward = ui.ItemPicture(Theme::ButtonHeight);
    reward->Show(Sprite{"currency/gems"}, Rarity::Epic);
    reward->SetAmount("x5");
  });
}

void BuildForms(Kit& ui) {
  ui.Row([&] {
      // The first of each pair is switched on and the second left as built, which shows them side
      // by side.
      ui.Checkbox("Music").Grow()->SetOn(true);
      ui.Checkbox("Sounds").Grow();
      ui.Switch()->SetOn(true);
      ui.Switch();
    }).Gap(Theme::Gap);
  ui.Row([&] {
      // The weights 2 and 1 give the text field twice the dropdown's share of spare width.
      ui.TextField("Name your island").Grow(2);
      ui.Dropdown().Grow()->SetOptions({"Timber", "Rope", "Canvas"});
    }).Gap(Theme::Gap);
  ui.Slider()->SetValue(0.4f);
  const auto bar = ui.ProgressBar(Theme::Gold);
  bar->SetValue(0.7f);
  // Set apart from the value, so the two must be kept in step by hand: 14/20 is 0.7.
  bar->SetText("14/20");
}

}  // namespace

void WidgetGallery::Build(Kit& ui) {
  ui.Window("Mission 1 - 3\n<size=65%>Region Saltmarsh</size>", [&] {
    ui.List("", [&] {
      BuildTexts(ui);
      ui.Divider();
      BuildForms(ui);
    });
    ui.Row([&] {
        ui.Button("Cancel", Tone::Coral).Grow();
        ui.Button("Launch <sprite name=\"Energy\"> 1").Grow();
      }).Gap(Theme::Gap);
  });
}

}  // namespace Brinehold
