/*
 * Makes tweens and lets handles change them. The state is put in the list of the World's
 * TweenPlayer and a handle refers to it weakly, so calls on a tween that is gone do nothing. A
 * sequence is itself a tween, without a motion. Its Append, Join and callback calls come down to
 * Insert, which files the part by start time and stretches the duration to hold it.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "engine/tween/tween_state.h"

namespace Engine {

Tween::Tween(Owner target, float seconds, std::unique_ptr<Motion> motion) {
  auto state = std::make_shared<TweenState>();
  state->Target = std::move(target);
  state->Duration = std::max(seconds, 0.0f);
  state->Change = std::move(motion);
  _state = World::Get<TweenPlayer>().Playing.emplace_back(std::move(state));
}

template <typename Field>
Tween Tween::Set(Field TweenState::*field, Field value) const {
  if (const auto state = _state.lock()) (*state).*field = value;
  return *this;
}

Tween Tween::SetEase(Ease ease) const { return Set(&TweenState::Curve, ease); }
Tween Tween::SetDelay(float seconds) const { return Set(&TweenState::Delay, seconds); }
Tween Tween::SetRelative() const { return Set(&TweenState::IsRelative, true); }
Tween Tween::SetSpeedBased() const { return Set(&TweenState::IsSpeedBased, true); }
Tween Tween::IgnoreTimeScale() const { return Set(&TweenState::IgnoresTimeScale, true); }
Tween Tween::SetTimeScale(float scale) const { return Set(&TweenState::TimeScale, scale); }

// Any negative count means endless, and 0 plays once, like 1.
Tween Tween::SetLoops(int count, LoopType type) const {
  return Set(&TweenState::Loops, count < 0 ? Forever : std::max(count, 1)).Set(&TweenState::Looping, type);
}

bool Tween::IsActive() const {
  const auto state = _state.lock();
  return state && state->IsAlive() && !state->IsFinished;
}

void Tween::Kill() const { Set(&TweenState::IsKilled, true); }

void Tween::Complete() const {
  if (!IsActive()) return;
  const auto state = _state.lock();
  if (state->Loops == Forever) return Kill();
  // A speed-based tween learns its length only when it begins.
  if (!state->HasBegun) state->Seek(state->Delay);
  state->Seek(state->TotalSeconds());
}

// The pointer leads into the state and is good only while that lives, so On uses it at once.
Event<>* Tween::EventOf(Moment moment) const {
  const auto state = _state.lock();
  if (!state) return nullptr;
  if (moment == Moment::Start) return &state->Started;
  return moment == Moment::Update ? &state->Updated : &state->Completed;
}

Sequence::Sequence(Owner target) : Tween(std::move(target), 0, nullptr) { SetEase(Ease::Linear); }

Sequence Sequence::Append(const Tween& tween) const {
  // Append moves this mark to the present end, and Join reuses it. Parts of 2 and 1 seconds
  // appended, and then one of 3 joined, start at 0, 2 and 2, and the sequence lasts 5.
  if (const auto state = _state.lock()) state->LastAppendedAt = state->Duration;
  return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
  const auto state = _state.lock();
  return state ? Insert(state->LastAppendedAt, tween) : *this;
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
  const auto state = _state.lock();
  const auto part = tween._state.lock();
  if (!state || !part) return *this;
  if (part->Loops == Forever) throw std::logic_error("A sequence cannot hold an endless tween");
  part->IsNested = true;
  // The part's length is read once, here, so a delay or loops set on it later do not lengthen the
  // sequence.
  state->Duration = std::max(state->Duration, atSeconds + part->TotalSeconds());
  // Entries stay sorted by start, and parts with the same start keep the order in which they were
  // added.
  const auto later = std::find_if(state->Entries.begin(), state->Entries.end(),
                                  [&](const auto& entry) { return entry.Start > atSeconds; });
  state->Entries.insert(later, {atSeconds, part});
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const { return Append(Tween{Owner{}, seconds, nullptr}); }

Sequence Sequence::AppendCallback(Action callback) const { return Append(Call(std::move(callback))); }

Sequence Sequence::InsertCallback(float atSeconds, Action callback) const {
  return Insert(atSeconds, Call(std::move(callback)));
}

// A callback is a tween of no length that calls back on completion. Without a state there is no
// target to give it, and Insert ignores the empty tween that comes back.
Tween Sequence::Call(Action callback) const {
  const auto state = _state.lock();
  if (!state) return {};
  return Tween{state->Target, 0, nullptr}.OnComplete(state->Target, std::move(callback));
}

}  // namespace Engine
