#include "missions/launch/extra_energy_popup.h"

#include <fmt/core.h>

#include "screens/trade/currency_button.h"
#include "shell/kit/kit.h"
#include "state/data/common_game_assets.h"
#include "state/services/game_services_manager.h"
#include "state/services/general_services_manager.h"
#include "state/services/map_saga_service.h"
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

MapSagaService& Saga() { return GameServicesManager::Instance().GetMapSagaService(); }

}  // namespace

void ExtraEnergyPopup::Build(Kit& ui) {
  BuildWindow(ui, "Extra Energy", [&] {
    ui.Label(Style::Message, "Every mission takes energy. It comes back with time, or you can top it up now.");
    ui.Grid(2, [&] {
        _buyExtraEnergyText = BuildOffer(ui, RefillBolts, [&] {
          _buyExtraEnergyButton = ui.View<CurrencyButton>(CurrencyType::Gold).Name("BuyExtraEnergyButton");
        });
      }).Gap(Theme::Gap);
  });

  _buyExtraEnergyButton->OnClickAction.Subscribe(*this, &ExtraEnergyPopup::BuyExtraEnergy);
  _buyExtraEnergyButton->RegisterValidationCallback([] { return !Saga().GetMapSaga().HasMaxEnergy(); });
}

Ref<Ui::Label> ExtraEnergyPopup::BuildOffer(Kit& ui, int bolts, const Engine::Action& button) {
  Ref<Ui::Label> amount;
  ui.CardColumn([&] {
      ui.Seascape([&] {
          ui.Image("shapes/rays").Size(RaysSize).Anchor(Ui::Anchor::Center).Tint(Theme::White.WithAlpha(0.4f));
          for (int bolt = 0; bolt < bolts; ++bolt) {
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
  MapSaga& saga = Saga().GetMapSaga();
  _buyEnergyAmount = saga.GetMaxEnergy();
  _buyExtraEnergyText->SetText(fmt::format(AmountFormat, _buyEnergyAmount));
  _buyExtraEnergyButton->Init(RefillCost);
  saga.OnEnergyChanged.Subscribe(*this, &ExtraEnergyPopup::OnEnergyChanged);
}

// The energy may come back by itself while the player thinks it over.
void ExtraEnergyPopup::OnEnergyChanged(int /*energy*/, bool hasMaxEnergy) {
  if (hasMaxEnergy) Close();
}

void ExtraEnergyPopup::BuyExtraEnergy() { Grant(_buyEnergyAmount); }

void ExtraEnergyPopup::Grant(int energy) {
  Saga().AddEnergy(energy);
  GeneralServicesManager::Sounds().PlayGetItemSfx();
  Close();
}

}  // namespace Brinehold
