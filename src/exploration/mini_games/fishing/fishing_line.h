#pragma once

#include "engine/core/math.h"

namespace Brinehold {

// The length of line that is out. It pays out by itself and comes in with each tap.
class FishingLine {
 public:
  static constexpr float MaxLength = 21;
  static constexpr float LandingLength = 1;
  static constexpr float InitialLength = 14;
  static constexpr float LengthReduction = 1.8f;     // For each tap.
  static constexpr float LengthIncreaseRate = 0.5f;  // For each second.

  float Length() const { return _length; }
  bool IsFishCaught() const { return _length < LandingLength; }
  bool IsFishLost() const { return _length >= MaxLength; }
  bool IsOver() const { return IsFishCaught() || IsFishLost(); }

  // Green when short, yellow at half of the first length, and red from that length on.
  Engine::Color GetColor() const {
    constexpr auto Yellow = Engine::Color::Hex(0xFFEB04);
    const float halves = 2 * _length / InitialLength;
    return halves <= 1 ? Engine::Lerp(Engine::Colors::Green, Yellow, halves)
                       : Engine::Lerp(Yellow, Engine::Colors::Red, halves - 1);
  }

  // Neither changes anything once it is over.
  void PayOut(float seconds) { Change(LengthIncreaseRate * seconds); }
  void ReelIn() { Change(-LengthReduction); }

 private:
  void Change(float by) {
    if (!IsOver()) _length = std::clamp(_length + by, 0.0f, MaxLength);
  }

  float _length = InitialLength;
};

}  // namespace Brinehold
