#include "shell/hud/currency_panel.h"

#include "engine/tween/tweens.h"
#include "shell/kit/kit.h"
#include "state/services/game_services_manager.h"
#include "state/services/player_service.h"
#include "state/util/constants.h"

namespace Brinehold {
namespace {

constexpr float IconAnimationPunch = 0.25f;

}  // namespace

void CurrencyPanel::Build(Kit& ui) {
  const auto chip = ui.Chip();
  _icon = chip->Icon();
  _icon->SetActive(true);
  _amountText = chip->Caption();
  _amountText->GetObject().SetName("AmountText");
}

void CurrencyPanel::InitPanel() {
  Currency* currency = GameServicesManager::Instance().GetPlayerService().GetCurrency(_resourceType);
  if (!currency) return;
  currency->OnCurrencyAmountChanged.Subscribe(*this, &CurrencyPanel::OnCurrencyAmountChanged);
  _icon->SetSprite(currency->GetResourceIcon());
  RefreshAmountText(currency->Amount(), false);
}

void CurrencyPanel::OnCurrencyAmountChanged(const Currency& currency) {
  RefreshAmountText(currency.Amount(), true);
}

void CurrencyPanel::RefreshAmountText(int64_t resourceAmount, bool showPulseAnimation) {
  _amountText->SetText(std::to_string(resourceAmount));
  if (showPulseAnimation) PlayPulseIconAnimation();
}

void CurrencyPanel::PlayPulseIconAnimation() {
  if (_pulse.IsActive()) return;
  _pulse = Engine::Tweens::PunchScale(_icon->GetObject(), Engine::Vec3{IconAnimationPunch},
                                      Constants::QuarterOfSecond)
               .SetEase(Engine::Ease::InOutElastic);
}

}  // namespace Brinehold
