#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"
#include "shell/kit/kit_fwd.h"

namespace Brinehold {

class MiniGame;

// A game's controls. They cover the screen, so a tap counts anywhere, and remove themselves at the end.
class MiniGameController : public Engine::Component, public Ui::IPressHandler {
 public:
  virtual MiniGame& GetMiniGame() = 0;
  virtual void Launch() = 0;
  // Whether the game is running and takes input.
  bool IsInit() const { return _isInit; }

 protected:
  void SetInit() { _isInit = true; }
  virtual void OnTap() = 0;
  void RefreshText(std::string_view text);
  void Release();

  Ref<Ui::Label> descText;

 private:
  void Awake() override;
  void OnPointerDown(const Ui::Pointer&) override;

  bool _isInit = false;
};

}  // namespace Brinehold
