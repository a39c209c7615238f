#pragma once

#include <functional>
#include <string>

#include "shell/widgets/custom_button.h"

namespace Brinehold {

// The button beside an offer that costs an advert: ui.View<AdButton>("Refresh"). It is enabled while the
// owner's condition holds and an advert is ready or ads are removed.
class AdButton final : public CustomButton {
 public:
  explicit AdButton(std::string caption = {}, ButtonSize size = ButtonSize::Normal)
      : _caption(std::move(caption)), _size(size) {}

  void Build(Kit& ui);

  // Takes a member function of the owner, or anything callable.
  template <typename Holder, typename Handler>
  void RegisterButton(Holder& owner, Handler action) {
    _clicked.Subscribe(owner, std::move(action));
  }
  void UnregisterButton() { _clicked.Clear(); }

  void SetValidate(std::function<bool()> validate) { _validate = std::move(validate); }
  // Call it when the condition may have changed.
  void RefreshButtonState();
  static bool IsRewardedAdReady();

  void SetText(std::string_view markup) { button->SetText(markup); }

 private:
  void Start() override;

  void SetupNoAdsUI();

  std::string _caption;
  ButtonSize _size;
  Ref<Engine::Object> _noAdsUI;
  std::function<bool()> _validate;
  Engine::Event<> _clicked;
};

}  // namespace Brinehold
