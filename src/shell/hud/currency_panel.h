#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "shell/kit/kit_fwd.h"
#include "state/util/enums.h"

namespace Brinehold {

class Currency;

// How much the player has of one currency, leaving out what a reveal has yet to show. Its icon pulses at
// every change.
class CurrencyPanel final : public Engine::Component {
 public:
  explicit CurrencyPanel(CurrencyType resourceType) : _resourceType(resourceType) {}

  void Build(Kit& ui);
  void RefreshAmountText(int64_t resourceAmount, bool showPulseAnimation);
  void PlayPulseIconAnimation();

 private:
  void Start() override { InitPanel(); }
  void InitPanel();
  int64_t ShownAmount() const;
  void Refresh();

  CurrencyType _resourceType;
  Currency* _currency = nullptr;
  int64_t _shownAmount = 0;
  Ref<Ui::Image> _icon;
  Ref<Ui::Label> _amountText;
  Engine::Tween _pulse;
};

}  // namespace Brinehold
