/*
 * Offers three quantities and reports the choice to one registered listener. Presses and calls
 * from code both go through UpdateQuantity, so the golden button and the listener agree.
 */
#include "screens/trade/shop_buttons.h"

#include "shell/kit/kit.h"

namespace Brinehold {

void ShopButtons::Build(Kit& ui) {
  const auto choice = [&](int quantity, std::string_view text, std::string_view name) {
    const auto button = ui.Button(text, Tone::Wood, ButtonSize::Small).Name(name);
    button.OnClick(*this, [this, quantity] { UpdateQuantity(quantity); });
    _choices.push_back({quantity, button});
  };
  ui.Row([&] {
      choice(OneItemQuantity, "1", "OneItemButton");
      choice(TenItemsQuantity, "10", "TenItemsButton");
      choice(MaxItemsQuantity, "Max", "MaxItemsButton");
    }).Gap(Theme::SmallGap);
}

void ShopButtons::UpdateQuantity(int quantity) {
  // Stored before the listener runs, so that it can already read the new choice.
  _chosenQuantity = quantity;
  for (const Choice& choice : _choices)
    choice.Button->SetTone(choice.Quantity == quantity ? Tone::Gold : Tone::Wood);
  if (_onButtonClicked) _onButtonClicked(quantity);
}

}  // namespace Brinehold
