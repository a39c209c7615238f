#pragma once

namespace Brinehold {

// A value from 0 to 1 that rises with each tap and drains soon after the last. Its strengths are reckoned in
// frames of a sixtieth of a second, whatever the real frame rate.
class PowerMeter {
 public:
  struct Strengths {
    float Increase = 5;  // About three taps a second hold the meter where it is.
    float Decrease = 1.4f;
    int DecreaseThreshold = 10;  // The first frame that drains, counting the tap's own.
  };

  explicit PowerMeter(const Strengths& strengths) : _strengths(strengths) {}

  float Fill() const { return _currentFillValue; }
  void Tap();
  void Advance(float seconds);

 private:
  Strengths _strengths;
  float _currentFillValue = 0;
  float _secondsUntilDrain = 0;
};

}  // namespace Brinehold
