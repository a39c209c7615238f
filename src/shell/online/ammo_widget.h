#pragma once

#include "shell/kit/kit_fwd.h"

namespace Brinehold {

enum class AmmoWidgetPlacement { Archipelago, Game };

// The ship's shots. When they run low it offers a refill: free once an hour in the hub, else for an advert.
class AmmoWidget final : public Engine::Component {
 public:
  static constexpr float WaitTimeInSeconds = 3600;

  explicit AmmoWidget(AmmoWidgetPlacement placement) : _placement(placement) {}

  void Build(Kit& ui);

 private:
  enum class Offer { None, Free, Advert };

  void Start() override;
  void Update() override { UpdateCountdown(); }

  void UpdateAmmoWidget(int count);
  void ShowCountArea();
  void ShowIncreaseArea();
  void ShowOffer(Offer offer);
  void UpdateCountdown();
  void OnClick();

  // Neither needs the widget, which may be gone by the end of the advert.
  static void WatchAdToGetAmmoClick();
  static void ReloadAmmo();

  AmmoWidgetPlacement _placement;
  Offer _offer = Offer::None;
  float _remainingTimeInSeconds = 0;  // Until the free refill.

  Ref<Ui::Button> _button;
  Ref<Ui::Label> _countTxt;
  Ref<Ui::Label> _countDownTxt;
  Ref<Engine::Object> _reloadingInText;
  Ref<Engine::Object> _plusImage;
  Ref<Engine::Object> _watchAdImage;
  Ref<Engine::Object> _noAdsUI;
};

}  // namespace Brinehold
