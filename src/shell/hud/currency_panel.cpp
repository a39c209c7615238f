/*
 * Shows one currency's amount less the part that a reveal still holds back. Build makes the icon
 * and label; InitPanel, run from Start, looks up the currency and subscribes to two events, a
 * changed amount and a revealed reward. Both end in Refresh, which redraws only when the amount to
 * be shown differs from the one last shown.
 */
#include "shell/hud/currency_panel.h"

#include <algorithm>

#include "engine/tween/tweens.h"
#include "shell/kit/kit.h"
#include "shell/popups/popup_manager.h"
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
  _currency = GameServicesManager::Instance().GetPlayerService().GetCurrency(_resourceType);
  // Without a currency nothing is subscribed, so no event leads to Refresh and ShownAmount, which
  // dereference it.
  if (!_currency) return;
  _currency->OnCurrencyAmountChanged.Subscribe(*this, [this](const Currency&) { Refresh(); });
  PopupManager::OnRewardsRevealed.Subscribe(*this, &CurrencyPanel::Refresh);
  _icon->SetSprite(_currency->GetResourceIcon());
  RefreshAmountText(ShownAmount(), false);
}

// With 150 owned and 50 of it unrevealed this gives 100; with 30 owned and 50 unrevealed it gives
// 0, not -20. Types other than Gold are matched with PremiumCurrency rewards.
int64_t CurrencyPanel::ShownAmount() const {
  const RewardType type =
      _resourceType == CurrencyType::Gold ? RewardType::Gold : RewardType::PremiumCurrency;
  // Never below nothing, should some of a reward be spent before its tile has come.
  return std::max<int64_t>(0, _currency->Amount() - PopupManager::UnrevealedAmount(type));
}

void CurrencyPanel::Refresh() {
  const int64_t shown = ShownAmount();
  if (shown != _shownAmount) RefreshAmountText(shown, true);
}

void CurrencyPanel::RefreshAmountText(int64_t resourceAmount, bool showPulseAnimation) {
  _shownAmount = resourceAmount;
  _amountText->SetText(std::to_string(resourceAmount));
  if (showPulseAnimation) PlayPulseIconAnimation();
}

void CurrencyPanel::PlayPulseIconAnimation() {
  // A change during a pulse still updates the number but does not start a second punch on the same
  // icon.
  if (_pulse.IsActive()) return;
  _pulse = Engine::Tweens::PunchScale(_icon->GetObject(), Engine::Vec3{IconAnimationPunch},
                                      Constants::QuarterOfSecond)
               .SetEase(Engine::Ease::InOutElastic);
}

}  // namespace Brinehold
