#pragma once

#include <vector>

#include "engine/scene/system.h"
#include "engine/tween/tween.h"

// The inside of the tweens, for this folder only.
namespace Engine {

struct TweenState {
  static constexpr float NotReached = -1;

  struct Entry {
    float Start;
    std::shared_ptr<TweenState> State;
  };

  bool IsAlive() const { return !IsKilled && Target.IsAlive(); }
  // With the delay and the loops; infinite for an endless tween.
  float TotalSeconds() const;
  // Shows the tween as it is at that time, and raises what lies on the way there.
  void Seek(float seconds);

  Owner Target;
  std::unique_ptr<Motion> Change;  // None for a sequence or a plain wait.
  std::vector<Entry> Entries;      // A sequence's, by start.
  float LastAppendedAt = 0;

  float Duration = 0, Delay = 0, TimeScale = 1;
  Ease Curve = DefaultEase;
  int Loops = 1;
  LoopType Looping = LoopType::Restart;
  bool IsRelative = false, IsSpeedBased = false, IgnoresTimeScale = false;
  Event<> Started, Updated, Completed;

  float Position = NotReached;
  bool IsNested = false, HasBegun = false, IsFinished = false, IsKilled = false;

 private:
  void Begin();
  void Show(float progress);

  int _loop = 0;
  float _shownSeconds = NotReached;
};

class TweenPlayer : public System {
 public:
  std::vector<std::shared_ptr<TweenState>> Playing;

 private:
  Order GetOrder() const override { return Order::Tweens; }
  void Update() override;
};

}  // namespace Engine
