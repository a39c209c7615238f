#pragma once

#include <string_view>

#include "engine/tween/tween.h"
#include "shell/kit/kit_fwd.h"

namespace Brinehold {

// What the home harbour offers. A tap on the harbour raises it, and it stays up behind its popups.
class ArchipelagoMenu final : public Engine::Component {
 public:
  void Build(Kit& ui);

  void OnArchipelagoClicked();
  void ShowMenu();
  void CloseMenu();

 private:
  PushButton& BuildEntry(Kit& ui, std::string_view word, const Sprite& icon);
  void Init();
  void Animate(float presence, Engine::Ease scaleEase);

  void OpenMarketplaceView();
  void OpenShipsCabinView();
  void OpenShipView();
  void OpenCrewView();
  void OpenCargo();

  Ref<Ui::CanvasGroup> _canvasGroup;
  Engine::Tween _animation;
  Engine::Tween _deactivation;
  bool _isActive = false;
};

}  // namespace Brinehold
