/*
 * Builds a merchant's window in which two tabs share one list, filled from a fixed table. Build
 * makes the widgets and ends by showing the shop; after that the tabs only switch the quantity row
 * on or off and fill or clear the list. Each tile makes its widgets in Build and takes its
 * contents from one Offer in Show.
 */
#include "app/showcase/sample_merchant.h"

#include <fmt/core.h>

#include "shell/kit/kit.h"
#include "state/data/common_game_assets.h"
#include "state/util/enum_names.h"
#include "state/util/numeric_extensions.h"

namespace Brinehold {
namespace {

// A price up to and including this leaves the buy button enabled, so 160 can be pressed and 2400
// cannot.
constexpr int Purse = 1250;

struct Offer {
  const char* ItemId;
  int Held;
  int Price;
};

constexpr Offer Offers[] = {{"timber", 6, 12},        {"tea_leaves", 3, 48},     {"silk_bolt", 0, 160},
                            {"black_pearl", 0, 2400}, {"golden_idol", 1, 12800}, {"tide_crown", 0, 90000}};

}  // namespace

// Build has to run before Show, which writes through the Refs that Build sets.
class SampleOffer final : public Engine::Component {
 public:
  void Build(Kit& ui) {
    ui.Card([&] {
      _picture = ui.ItemPicture();
      ui.Column([&] {
          _name = ui.Label(Style::Heading);
          _rarity = ui.Label(Style::Caption);
          _held = ui.Label(Style::Caption);
        })
          .Grow()
          .Gap(Theme::SmallGap / 2);
      _buyButton = ui.PriceButton().Name("BuyButton");
    });
  }

  void Show(const Offer& offer) {
    // ItemId must name a known preset, since the result is dereferenced at once.
    const ItemPreset& item = *CommonGameAssets::GetItemPreset(offer.ItemId);
    _picture->Show(item.ItemIcon, item.Rarity);
    _name->SetText(item.ItemName);
    _rarity->SetText(Enums::GetPrettyEnumName(item.Rarity));
    _rarity->SetColor(Theme::AsInk(item.GetRarityColor()));
    _held->SetText(fmt::format("In hold: {}", offer.Held));
    _buyButton->SetText(NumericExtensions::ConvertToThousandsFormat(offer.Price));
    _buyButton->SetInteractable(offer.Price <= Purse);
  }

 private:
  Ref<FramedPicture> _picture;
  Ref<Ui::Label> _name;
  Ref<Ui::Label> _rarity;
  Ref<Ui::Label> _held;
  Ref<PushButton> _buyButton;
};

void SampleMerchant::Build(Kit& ui) {
  ui.Window("Merchant", [&] {
    ui.Tabs([&] {
      ui.Tab("Shop").OnClick(*this, &SampleMerchant::ShowShop);
      ui.Tab("Requests").OnClick(*this, &SampleMerchant::ShowRequests);
    });
    // Kept so that the tabs can hide the whole row. The negative margins draw its neighbours in by
    // a small gap above and below.
    _quantities = ui.Row([&] { BuildQuantities(ui); })
                      .Gap(Theme::SmallGap)
                      .Margin({.Top = -Theme::SmallGap, .Bottom = -Theme::SmallGap});
    _offers = ui.List("Nobody here needs anything today.\nCome back after your next walk.");
  });
  // Last, because it uses both _quantities and _offers.
  ShowShop();
}

void SampleMerchant::BuildQuantities(Kit& ui) {
  // Fixed text that is not summed from Offers, whose Held values add up to 10.
  ui.Label(Style::Body, "Cargo Capacity 14/20 <color=green>(6)</color>").Grow();
  ui.Button("1", Tone::Gold, ButtonSize::Small);
  ui.Button("10", Tone::Wood, ButtonSize::Small);
  ui.Button("Max", Tone::Wood, ButtonSize::Small);
}

void SampleMerchant::ShowShop() {
  _quantities->SetActive(true);
  _offers.Show(Offers, [](SampleOffer& tile, const Offer& offer) { tile.Show(offer); });
}

void SampleMerchant::ShowRequests() {
  _quantities->SetActive(false);
  _offers.Clear();
}

}  // namespace Brinehold
