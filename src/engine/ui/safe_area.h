#pragma once

#include "engine/ui/stack_layout.h"

namespace Engine::Ui {

// A stack that keeps its children clear of notches and system bars. It must cover the whole screen, and it
// uses its margin for this, so its padding is free.
class SafeArea final : public StackLayout {
 private:
  void Assemble() override;
  void LateUpdate() override;
};

}  // namespace Engine::Ui
