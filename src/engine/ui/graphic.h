#pragma once

#include <string>

#include "engine/ui/element.h"
#include "engine/ui/painter.h"

namespace Engine::Ui {

// Something drawn in its object's rectangle, beneath the object's children. An object has at most one.
// A disabled graphic is neither drawn nor hit.
class Graphic : public Element {
 public:
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  float Alpha() const { return _color.A; }
  void SetAlpha(float alpha) { _color.A = alpha; }

  bool IsGrey() const { return _isGrey; }
  void SetGrey(bool isGrey) { _isGrey = isGrey; }

  // Whether it catches the pointer, and so hides what lies behind it from touches.
  bool IsHitTarget() const { return _isHitTarget; }
  void SetHitTarget(bool isHitTarget) { _isHitTarget = isHitTarget; }

  // Called for every frame that is drawn. It applies GetColor itself, and must not change the layout.
  virtual void Paint(Painter& painter, const Box& box) = 0;

  // The size that it takes where nothing else decides. Call InvalidateLayout when these change.
  virtual float PreferredWidth() { return 0; }
  virtual float PreferredHeight(float /*width*/) { return 0; }

  // What the player reads here, without markup.
  virtual std::string VisibleText() const { return {}; }

 protected:
  void Assemble() override {
    Element::Assemble();
    GetRect()._graphic = this;
    InvalidateLayout();
  }

 private:
  Color _color = Colors::White;
  bool _isGrey = false;
  bool _isHitTarget = true;
};

}  // namespace Engine::Ui
