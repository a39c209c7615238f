#pragma once

#include <optional>

#include "engine/scene/time.h"

namespace Brinehold {

// Keeps a button that stays under the thumb from being paid twice by one double tap.
class DoubleTapGuard {
 public:
  // A second tap this soon after a payment is a slip of the thumb.
  static constexpr double Seconds = 0.25;

  bool IsTooSoon() const { return _lastPayment && Engine::Time::UnscaledNow() - *_lastPayment < Seconds; }
  void NotePayment() { _lastPayment = Engine::Time::UnscaledNow(); }

 private:
  std::optional<double> _lastPayment;
};

}  // namespace Brinehold
