#pragma once

#include "engine/ui/element.h"

namespace Engine::Ui {

// Fades or locks its object together with everything under it.
class CanvasGroup final : public Element {
 public:
  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }

  // When off, controls ignore the pointer but look as they did.
  bool IsInteractable() const { return _isInteractable; }
  void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }

  // When off, the pointer passes through to what lies behind. The alpha has no say in this.
  bool BlocksPointer() const { return _blocksPointer; }
  void SetBlocksPointer(bool blocksPointer) { _blocksPointer = blocksPointer; }

  // Drains the colour from all that is drawn.
  bool IsGrey() const { return _isGrey; }
  void SetGrey(bool isGrey) { _isGrey = isGrey; }

 private:
  void Assemble() override {
    Element::Assemble();
    GetRect()._group = this;
  }

  float _alpha = 1;
  bool _isInteractable = true;
  bool _blocksPointer = true;
  bool _isGrey = false;
};

}  // namespace Engine::Ui
