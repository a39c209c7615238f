/*
 * Advances tweens frame by frame and turns a time into a shown state. Update adds the scaled frame
 * time to a tween's position and calls Seek, which begins the tween once its delay is over, works
 * out the loop and the share of it, and has Show apply that to the motion or, for a sequence, seek
 * the parts. Killing only sets a flag, so IsAlive is asked again after callbacks.
 */
#include "engine/tween/tween_state.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/time.h"

namespace Engine {
namespace {

// Keeps a tween of a whole number of frames from taking one more through rounding.
constexpr float Slack = 1e-4f;

}  // namespace

float TweenState::TotalSeconds() const {
  return Loops == Forever ? std::numeric_limits<float>::infinity()
                          : Delay + Duration * static_cast<float>(Loops);
}

void TweenState::Seek(float seconds) {
  if (!IsAlive()) return;
  Position = seconds;
  if (!HasBegun) {
    if (seconds < Delay) return;
    Begin();
  }

  // Worked out only after Begin, which may have turned Duration from a speed into seconds.
  const bool isAtEnd = seconds >= TotalSeconds() - Slack;
  const float cycles = Duration > 0 ? std::max(seconds - Delay, 0.0f) / Duration : 0;
  const int loop = isAtEnd ? Loops - 1 : static_cast<int>(cycles);
  const auto isBackward = [this](int number) { return Looping == LoopType::Yoyo && number % 2 == 1; };

  // A sequence has to pass through the turn of a loop, or it would miss what lies there.
  if (loop > _loop && !Entries.empty()) {
    // Finishes the loop that is being left, at 0 if it ran backward, then for Restart resets the
    // parts so that they can complete again in the next loop.
    Show(isBackward(_loop) ? 0 : 1);
    if (Looping == LoopType::Restart) Show(NotReached);
  }
  _loop = loop;
  const float t = isAtEnd ? 1 : cycles - static_cast<float>(loop);
  Show(Eased(Curve, isBackward(loop) ? 1 - t : t));
  if (IsAlive()) Updated.Raise();

  const bool wasFinished = std::exchange(IsFinished, isAtEnd);
  if (isAtEnd && !wasFinished && IsAlive()) Completed.Raise();
}

void TweenState::Begin() {
  HasBegun = true;
  Started.Raise();
  const float distance = Change && IsAlive() ? Change->Begin(IsRelative) : 0;
  // Until here Duration holds a speed: 10 units at 2 a second become 5 seconds.
  if (IsSpeedBased) Duration = Duration > 0 ? distance / Duration : 0;
}

void TweenState::Show(float progress) {
  if (!IsAlive()) return;
  if (Change) return Change->Apply(progress);

  const float seconds = progress < 0 ? NotReached : progress * Duration;
  // Going back, later parts are undone first, so that where two change the same value the earlier
  // one has the last word.
  const bool isRewinding = seconds < std::exchange(_shownSeconds, seconds);
  for (size_t i = 0; i < Entries.size() && IsAlive(); ++i) {
    // Copied, so that the part outlives a callback that changes Entries.
    const Entry entry = Entries[isRewinding ? Entries.size() - 1 - i : i];
    TweenState& part = *entry.State;
    if (seconds >= entry.Start - Slack) {
      const float own = std::clamp(seconds - entry.Start, 0.0f, part.TotalSeconds());
      if (own != part.Position) part.Seek(own);
    } else if (part.Position != NotReached) {
      part.Seek(0);
      part.Position = NotReached;
      part.IsFinished = false;
    }
  }
}

void TweenPlayer::Update() {
  // Tweens that callbacks make along the way begin in the next frame.
  for (size_t i = 0, count = Playing.size(); i < count; ++i) {
    TweenState& tween = *Playing[i];
    if (tween.IsNested || tween.IsFinished) continue;
    const float delta = tween.IgnoresTimeScale ? Time::UnscaledDelta() : Time::Delta();
    tween.Seek(std::max(tween.Position, 0.0f) + delta * tween.TimeScale);
  }
  // Removed only now, as the loop above goes by index.
  std::erase_if(Playing,
                [](const auto& tween) { return tween->IsNested || tween->IsFinished || !tween->IsAlive(); });
}

}  // namespace Engine
