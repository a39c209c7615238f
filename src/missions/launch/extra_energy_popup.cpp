/*
 * Builds two offers side by side, one paid for with an advert and one with gold, and grants the
 * energy of the one taken. Show reads both amounts and keeps them, so that what is granted later
 * equals what the labels promised. Both ways end in Grant, which adds the energy and closes the
 * popup. It also closes by itself when energy reaches the maximum.
 */
#include "missions/launch/extra_energy_popup.h"

#include <fmt/core.h>

#include "missions/saga_service.h"
#include "screens/trade/currency_button.h"
#include "shell/kit/kit.h"
#include "shell/online/ad_button.h"
#include "shell/online/ads_manager.h"
#include "shell/online/events_manager.h"
#include "state/data/common_game_assets.h"
#include "state/services/general_services_manager.h"
#include "state/services/sounds_manager.h"

namespace Brinehold {
namespace {

constexpr char AmountFormat[] = "+{0}";

constexpr int RefillBolts = 3;
constexpr float PictureHeight = 300;
constexpr float RaysSize = 420;
constexpr float BoltSize = 190;
constexpr float BoltSpacing = 84;
constexpr float BoltFanDegrees = 14;

}  // namespace

void ExtraEnergyPopup::Build(Kit& ui) {
  BuildWindow(ui, "Extra Energy", [&] {
    ui.Label(Style::Message,
             "Every mission takes energy. It comes back with time, or you can top it up now.");
    ui.Grid(2, [&] {
        _freeExtraEnergyText = BuildOffer(ui, 1, [&] {
          _claimFreeExtraEnergyButton = ui.View<AdButton>("Free").Name("ClaimFreeExtraEnergyButton");
        });
        _buyExtraEnergyText = BuildOffer(ui, RefillBolts, [&] {
          _buyExtraEnergyButton = ui.View<CurrencyButton>(CurrencyType::Gold).Name("BuyExtraEnergyButton");
        });
      }).Gap(Theme::Gap);
  });

  // The buttons are wired up after BuildWindow because they are created inside its contents.
  _claimFreeExtraEnergyButton->RegisterButton(*this, &ExtraEnergyPopup::ClaimFreeEnergy);
  _buyExtraEnergyButton->OnClickAction.Subscribe(*this, &ExtraEnergyPopup::BuyExtraEnergy);
  // Gives false at full energy, when a refill would bring nothing.
  _buyExtraEnergyButton->RegisterValidationCallback(
      [] { return !SagaService().GetMapSaga().HasMaxEnergy(); });
}

// Runs `button` inside the card, below the picture, so whatever it builds lands there.
Ref<Ui::Label> ExtraEnergyPopup::BuildOffer(Kit& ui, int bolts, const Engine::Action& button) {
  Ref<Ui::Label> amount;
  ui.CardColumn([&] {
      ui.Seascape([&] {
          ui.Image("shapes/rays")
              .Size(RaysSize)
              .Anchor(Ui::Anchor::Center)
              .Tint(Theme::White.WithAlpha(0.4f));
          for (int bolt = 0; bolt < bolts; ++bolt) {
            // Spreads the bolts evenly about the centre. Three bolts give -1, 0 and 1, so offsets
            // of -84, 0 and 84 and turns of -14, 0 and 14 degrees; a single bolt gives 0 and
            // stands upright. Dividing by a float keeps the halves that an even count needs.
            const float fromMiddle = bolt - (bolts - 1) / 2.0f;
            ui.Icon(Sprite{"currency/energy"}, BoltSize)
                .Anchor(Ui::Anchor::Center, {fromMiddle * BoltSpacing, Theme::Gap})
                .Rotate(fromMiddle * BoltFanDegrees);
          }
          amount = ui.Label(Style::Title).Anchor(Ui::Anchor::Bottom);
        }).Height(PictureHeight);
      button();
    }).Gap(Theme::Gap);
  return amount;
}

void ExtraEnergyPopup::Show() {
  MapSaga& saga = SagaService().GetMapSaga();
  _freeEnergyAmount = CommonGameAssets::GetGameConstants().EnergyRestoredInInterval;
  _freeExtraEnergyText->SetText(fmt::format(AmountFormat, _freeEnergyAmount));
  // The whole maximum, not the gap up to it: with a maximum of 30 and 12 left, the label reads
  // +30.
  _buyEnergyAmount = saga.GetMaxEnergy();
  _buyExtraEnergyText->SetText(fmt::format(AmountFormat, _buyEnergyAmount));
  _buyExtraEnergyButton->Init(RefillCost);
  saga.OnEnergyChanged.Subscribe(*this, &ExtraEnergyPopup::OnEnergyChanged);
}

// The energy may come back by itself while the player thinks it over.
void ExtraEnergyPopup::OnEnergyChanged(int /*energy*/, bool hasMaxEnergy) {
  if (hasMaxEnergy) Close();
}

void ExtraEnergyPopup::ClaimFreeEnergy() {
  // Nothing is granted at the click; the energy is added in the callback handed to the ads
  // manager.
  AdsManager::Instance().TryToShowRewardedAd(Ads::ExtraEnergy,
                                             Engine::Guarded(*this, [this] { AddFreeEnergy(); }));
}

void ExtraEnergyPopup::AddFreeEnergy() {
  EventsManager::SendVideoAdEvent(Ads::ExtraEnergy);
  Grant(_freeEnergyAmount);
}

// Takes no gold here; the price was given to the button in Show.
void ExtraEnergyPopup::BuyExtraEnergy() { Grant(_buyEnergyAmount); }

void ExtraEnergyPopup::Grant(int energy) {
  SagaService().AddEnergy(energy);
  GeneralServicesManager::Sounds().PlayGetItemSfx();
  // Needed for a grant that stops short of the maximum, which OnEnergyChanged ignores.
  Close();
}

}  // namespace Brinehold
