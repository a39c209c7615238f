/*
 * Raises an event for each click that the base class lets through.
 */
#pragma once

#include "engine/ui/control.h"

namespace Engine::Ui {

class Button : public Control {
 public:
  Event<> Clicked;

 protected:
  void Activate(const Pointer&) override { Clicked.Raise(); }
};

}  // namespace Engine::Ui
