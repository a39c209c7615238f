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
constexpr float BarWidth = 284;

}  // namespace

void MerchantRequestSellableItemTile::Build(Kit& ui) {
  BuildCard(ui, [&] {
    _progressBar = ui.ProgressBar(Theme::Gold).Width(BarWidth);
    _completedUI = ui.View<DoneMark>("Delivered").Name("CompletedUI");
  });
}

void MerchantRequestSellableItemTile::SetupTile(const ItemPreset& item, int quantity) {
  SetItem(item);
  SetQuantity(quantity);
  Refresh();
}

void MerchantRequestSellableItemTile::Refresh() {
  const bool isOpen = !IsRequestCompleted();
  _completedUI->SetActive(!isOpen);
  _progressBar->SetActive(isOpen && !CheckCanSell());
  if (!isOpen) {
    Summary().SetNote({});
    return;
  }
  const std::string color =
      HelperExtensions::ConvertToHexColorString(CheckCanSell() ? EnoughColor : LackingColor);
  const std::string progress =
      fmt::format(Constants::ProgressColoredSourceText, HeldAmount(), Quantity(), color);
  Summary().SetNote(fmt::format("In hold: <size=130%>{}</size>", progress));
  _progressBar->SetValue(static_cast<float>(HeldAmount()) / static_cast<float>(Quantity()));
  _progressBar->SetText(fmt::format("{} more", Quantity() - HeldAmount()));
}

void MerchantRequestSellableItemTile::OnSold() {
  SetQuantity(0);
  Refresh();
  OnRequestCompleted.Raise(GetItemPreset().ItemId);
}

}  // namespace Brinehold
