#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "shell/kit/kit_fwd.h"
#include "state/util/enums.h"

namespace Brinehold {

class Currency;

// How much the player has of one currency. Its icon pulses at every change.
class CurrencyPanel final : public Engine::Component {
 public:
  explicit CurrencyPanel(CurrencyType resourceType) : _resourceType(resourceType) {}

  void Build(Kit& ui);
  void RefreshAmountText(int64_t resourceAmount, bool showPulseAnimation);
  void PlayPulseIconAnimation();

 private:
  void Start() override { InitPanel(); }
  void InitPanel();
  void OnCurrencyAmountChanged(const Currency& currency);

  CurrencyType _resourceType;
  Ref<Ui::Image> _icon;
  Ref<Ui::Label> _amountText;
  Engine::Tween _pulse;
};

}  // namespace Brinehold
