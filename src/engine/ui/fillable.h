#pragma once

#include "engine/ui/graphic.h"

namespace Engine::Ui {

// From where a partly filled graphic grows. Radial runs clockwise from the top.
enum class FillFrom { Left, Right, Bottom, Top, Radial };

// A graphic that can show only a share of itself: a bar, a timer.
class Fillable : public Graphic {
 public:
  float FillAmount() const { return _amount; }
  void SetFillAmount(float amount) { _amount = Clamp01(amount); }
  void SetFillFrom(FillFrom from) { _from = from; }

 protected:
  // The part of the unit square that a straight fill covers.
  Box FilledShare() const {
    switch (_from) {
      case FillFrom::Left:
        return {{0, 0}, {_amount, 1}};
      case FillFrom::Right:
        return {{1 - _amount, 0}, {1, 1}};
      case FillFrom::Bottom:
        return {{0, 0}, {1, _amount}};
      case FillFrom::Top:
        return {{0, 1 - _amount}, {1, 1}};
      case FillFrom::Radial:
        break;
    }
    return {{0, 0}, {1, 1}};
  }
  float Sweep() const { return _from == FillFrom::Radial ? _amount : 1; }

 private:
  float _amount = 1;
  FillFrom _from = FillFrom::Left;
};

}  // namespace Engine::Ui
