#pragma once

#include "engine/ui/element.h"

namespace Engine::Ui {

// Hides what its object's children draw outside of its rectangle, and keeps the pointer from it.
// It works on screen canvases, and stays upright when its object is turned.
class Mask final : public Element {
 public:
  explicit Mask(float radius = 0) : Radius(radius) {}

  float Radius;

 private:
  void Assemble() override {
    Element::Assemble();
    GetRect()._mask = this;
  }
};

}  // namespace Engine::Ui
