/*
 * Shows one request of a merchant as a card that is either open or done. SetupTile stores the item
 * and the amount, and Refresh derives the whole look from those two and the held amount. A sale
 * sets the amount to 0, which is itself the mark of a filled request, so no separate flag has to
 * be kept in step.
 */
#include "screens/trade/merchant_request_sellable_item_tile.h"

#include <fmt/core.h>

#include "screens/done_mark.h"
#include "screens/trade/item_summary.h"
#include "shell/kit/kit.h"
#include "state/data/item_preset.h"
#include "state/util/constants.h"
#include "state/util/helper_extensions.h"

namespace Brinehold {
namespace {

constexpr Engine::Color EnoughColor{0, 1, 0, 1};
constexpr Engine::Color LackingColor{1, 0, 0, 1};
constexpr float BarHeight = 72;

}  // namespace

void MerchantRequestSellableItemTile::Build(Kit& ui) {
  BuildCard(ui, [&] {
    _progressBar = ui.ProgressBar(Theme::Sea).Size(ItemSummary::PriceWidth, BarHeight);
    _completedUI = ui.View<DoneMark>("Delivered").Name("CompletedUI");
  });
  Summary().SetHeldAmount(0);
  // Wrapping the summary's lines in a Kit puts the chip among them instead of beside the summary
  // in the card.
  _progressText = Kit{Summary().Lines()}.Chip(Sprite{"icons/barrel"}).AlignSelf(Ui::Align::Start);
}

void MerchantRequestSellableItemTile::SetupTile(const ItemPreset& item, int quantity) {
  SetItem(item);
  SetQuantity(quantity);
  Refresh();
}

void MerchantRequestSellableItemTile::Refresh() {
  const bool isOpen = !IsRequestCompleted();
  _completedUI->SetActive(!isOpen);
  _progressText->SetActive(isOpen);
  _progressBar->SetActive(isOpen && !CheckCanSell());
  // A filled request has quantity 0, so leaving here also keeps the division below from dividing
  // by zero.
  if (!isOpen) return;

  const std::string color =
      HelperExtensions::ConvertToHexColorString(CheckCanSell() ? EnoughColor : Theme::AsInk(LackingColor));
  _progressText->SetText(fmt::format(Constants::ProgressColoredSourceText, HeldAmount(), Quantity(), color));
  // Green reads best on a dark chip, and red, deepened, on a light one.
  _progressText->GetObject().Get<Ui::Shape>()->SetColor(CheckCanSell() ? Theme::Chip : Theme::Paper);
  _progressText->Caption().SetStyle(Theme::TextStyleOf(CheckCanSell() ? Style::Hud : Style::Heading));
  // With 3 held of 5 wanted the bar stands at 0.6 and reads "Bring 2 more".
  _progressBar->SetValue(static_cast<float>(HeldAmount()) / static_cast<float>(Quantity()));
  _progressBar->SetText(fmt::format("Bring {} more", std::max(Quantity() - HeldAmount(), 0)));
}

void MerchantRequestSellableItemTile::OnSold() {
  // Comes before Refresh, which reads it to swap the progress for the done mark.
  SetQuantity(0);
  Refresh();
  OnRequestCompleted.Raise(GetItemPreset().ItemId);
}

}  // namespace Brinehold
