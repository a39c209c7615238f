#pragma once

#include <functional>
#include <vector>

#include "shell/kit/kit_fwd.h"

namespace Brinehold {

// The buttons 1, 10 and Max above a list of goods. The last one pressed is golden.
class ShopButtons final : public Engine::Component {
 public:
  static constexpr int OneItemQuantity = 1;
  static constexpr int TenItemsQuantity = 10;
  static constexpr int MaxItemsQuantity = -1;

  void Build(Kit& ui);
  void Register(std::function<void(int)> onButtonClicked) { _onButtonClicked = std::move(onButtonClicked); }
  void SetButtonsState(bool isShown) { SetActive(isShown); }
  // As if that quantity's button had been pressed.
  void UpdateQuantity(int quantity);
  // The quantity whose button is golden.
  int ChosenQuantity() const { return _chosenQuantity; }

 private:
  struct Choice {
    int Quantity;
    Ref<PushButton> Button;
  };

  std::vector<Choice> _choices;
  int _chosenQuantity = OneItemQuantity;
  std::function<void(int)> _onButtonClicked;
};

}  // namespace Brinehold
