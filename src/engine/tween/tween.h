#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/tween/ease.h"

namespace Engine {

struct TweenState;

enum class LoopType { Restart, Yoyo };
inline constexpr int Forever = -1;

// What a tween changes.
class Motion {
 public:
  virtual ~Motion() = default;
  // Called when the delay is over, to read the starting value. Returns the distance to be covered.
  virtual float Begin(bool isRelative) = 0;
  // `progress` is eased, and may leave 0 to 1.
  virtual void Apply(float progress) = 0;
};

// A handle to a change over time; "engine/tween/tweens.h" makes them. A tween plays from the moment that it
// is made, whether or not the handle is kept, and ends with its target. Set it up in that same frame:
//   Tweens::Scale(card, 1, 0.3f).SetEase(Ease::OutBack).OnComplete(*this, &Hand::DealNext);
class Tween {
 public:
  // No tween: every call does nothing.
  Tween() = default;
  Tween(Owner target, float seconds, std::unique_ptr<Motion> motion);

  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  // The end value is added to the starting value.
  Tween SetRelative() const;
  // The duration is a speed, in units a second. Not for use inside a sequence.
  Tween SetSpeedBased() const;
  Tween IgnoreTimeScale() const;
  // Its own speed, which may change while it plays.
  Tween SetTimeScale(float scale) const;

  // A callback is a function, or a method of its owner, and is dropped when the owner is gone.
  template <typename T, typename Handler>
  Tween OnStart(T& owner, Handler handler) const {
    return On(Moment::Start, owner, std::move(handler));
  }
  template <typename T, typename Handler>
  Tween OnUpdate(T& owner, Handler handler) const {
    return On(Moment::Update, owner, std::move(handler));
  }
  template <typename T, typename Handler>
  Tween OnComplete(T& owner, Handler handler) const {
    return On(Moment::Complete, owner, std::move(handler));
  }

  // Neither completed nor killed, and its target lives.
  bool IsActive() const;
  // Stops where it is, without its completion.
  void Kill() const;
  // Jumps to the end, with its completion. An endless tween is killed.
  void Complete() const;

 protected:
  friend class Sequence;
  std::weak_ptr<TweenState> _state;

 private:
  enum class Moment { Start, Update, Complete };

  template <typename T, typename Handler>
  Tween On(Moment moment, T& owner, Handler handler) const {
    if (Event<>* event = EventOf(moment)) event->Subscribe(owner, std::move(handler));
    return *this;
  }
  Event<>* EventOf(Moment moment) const;
  template <typename Field>
  Tween Set(Field TweenState::*field, Field value) const;
};

// Tweens and callbacks on one timeline, which is linear unless it is given an ease. A tween that is added
// belongs to the sequence from then on, so set it up first.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(Owner target);

  // After all that is there.
  Sequence Append(const Tween& tween) const;
  // Together with what was last appended.
  Sequence Join(const Tween& tween) const;
  Sequence Insert(float atSeconds, const Tween& tween) const;
  Sequence AppendInterval(float seconds) const;
  // Callbacks belong to the sequence's target.
  Sequence AppendCallback(Action callback) const;
  Sequence InsertCallback(float atSeconds, Action callback) const;

 private:
  Tween Call(Action callback) const;
};

}  // namespace Engine
