/*
 * Plays one clip at a time on the nodes below its object and blends into it from the pose before.
 * Assemble gathers a channel for each node property that a clip moves, and Play points the
 * channels at the new clip's tracks. Update takes at most one transition, the first in the list
 * that is due, then advances the clock and writes the pose. The current clip and its tracks are
 * held by pointer, so the clip list must not change while they are in use.
 */
#include "engine/animation/animator.h"

#include "engine/core/log.h"
#include "engine/render/model_instance.h"

namespace Engine {
namespace {

using Property = AnimationTrack::Property;

constexpr std::string_view FirstState = "Idle";

// Quat is built with w first, while a key stores it last.
Quat ToQuat(Vec4 v) { return {v.w, v.x, v.y, v.z}; }
Vec4 ToVector(Quat q) { return {q.x, q.y, q.z, q.w}; }

Vec4 Read(const Object& node, Property property) {
  if (property == Property::Rotation) return ToVector(node.LocalRotation());
  return {property == Property::Position ? node.LocalPosition() : node.LocalScale(), 0};
}

void Write(Object& node, Property property, Vec4 value) {
  switch (property) {
    case Property::Position:
      return node.SetLocalPosition(Vec3{value});
    case Property::Rotation:
      return node.SetLocalRotation(ToQuat(value));
    case Property::Scale:
      return node.SetLocalScale(Vec3{value});
  }
}

// Slerp keeps a rotation at unit length, which a plain Lerp of the four numbers would not.
Vec4 Mix(Property property, Vec4 from, Vec4 to, float t) {
  return property == Property::Rotation ? ToVector(Slerp(ToQuat(from), ToQuat(to), t)) : Lerp(from, to, t);
}

// Finds the first key later than the given time. With keys at 0, 1 and 2, a time of 1.5 gives next
// = 2 and a value halfway between the last two. Times outside the keys hold the first or last
// value.
Vec4 Sample(const AnimationTrack& track, float seconds) {
  const auto next = static_cast<size_t>(std::upper_bound(track.Times.begin(), track.Times.end(), seconds) -
                                        track.Times.begin());
  if (next == 0) return track.Values.front();
  if (next == track.Times.size() || track.IsStepped) return track.Values[next - 1];
  return Mix(track.Animates, track.Values[next - 1], track.Values[next],
             InverseLerp(track.Times[next - 1], track.Times[next], seconds));
}

}  // namespace

Animator& Animator::OnTrigger(std::string trigger, std::string to) {
  // In front, because a trigger goes before any other change that is due.
  _transitions.insert(_transitions.begin(),
                      {Transition::Cause::Trigger, std::move(trigger), {}, std::move(to)});
  // Of two triggers set together, the one registered last is taken first, and the other stays set
  // for a later Update.
  return *this;
}

Animator& Animator::While(std::string boolean, std::string from, std::string to) {
  // Copies the strings, because the second entry moves them.
  _transitions.push_back({Transition::Cause::BecameTrue, boolean, from, to});
  _transitions.push_back(
      {Transition::Cause::BecameFalse, std::move(boolean), std::move(to), std::move(from)});
  return *this;
}

Animator& Animator::Then(std::string from, std::string to) {
  _transitions.push_back({Transition::Cause::End, {}, std::move(from), std::move(to)});
  return *this;
}

Animator& Animator::SpeedBy(std::string state, std::string parameter) {
  _speedParameters[std::move(state)] = std::move(parameter);
  return *this;
}

void Animator::Play(std::string_view state) {
  const auto clip =
      std::find_if(_clips->begin(), _clips->end(), [&](const auto& c) { return c.Name == state; });
  if (clip == _clips->end()) {
    // A missing model has been reported already.
    const Ref<ModelInstance> model = GetObject().Get<ModelInstance>();
    if (!model || !model->IsMissing()) Console::Error("{0} has no animation {1}", GetObject().Name(), state);
    return;
  }
  // The first clip has nothing to blend from, so it starts at full weight, as does any clip when
  // BlendSeconds is 0.
  _blend = _clip && BlendSeconds > 0 ? 0 : 1;
  _clip = &*clip;
  _seconds = 0;
  for (Channel& channel : _channels) {
    if (!channel.Node) continue;
    // Reads the pose as it stands, even halfway through another blend, so an interrupted change
    // does not jump. A channel without a track in the new clip returns to Rest.
    channel.BlendFrom = Read(*channel.Node, channel.Animates);
    channel.Track = nullptr;
    for (const AnimationTrack& track : _clip->Tracks) {
      if (track.Node == channel.Node->Name() && track.Animates == channel.Animates) channel.Track = &track;
    }
  }
}

void Animator::Assemble() {
  // Clips given to the constructor win over the model's.
  if (const auto model = GetObject().Get<ModelInstance>(); model && _ownClips.empty())
    _clips = &model->Clips();
  bool hasFirstState = false;
  for (const AnimationClip& clip : *_clips) {
    hasFirstState |= clip.Name == FirstState;
    for (const AnimationTrack& track : clip.Tracks) {
      const Ref<Object> node = GetObject().Find(track.Node);
      const auto isSame = [&](const Channel& c) { return c.Node == node && c.Animates == track.Animates; };
      if (node && std::none_of(_channels.begin(), _channels.end(), isSame)) {
        // Read before the first Play, so Rest is the pose from before this Animator moved
        // anything.
        _channels.push_back({node, track.Animates, Read(*node, track.Animates), {}});
      }
    }
  }
  if (hasFirstState) Play(FirstState);
}

void Animator::Update() {
  const auto due =
      std::find_if(_transitions.begin(), _transitions.end(), [this](const auto& t) { return IsDue(t); });
  if (due != _transitions.end()) {
    // A trigger is used up once taken, even if Play does not know the state; otherwise it would be
    // due again in the next Update.
    if (due->When == Transition::Cause::Trigger) _triggers.erase(due->Parameter);
    Play(due->To);
  }
  if (!_clip) return;

  const float delta = IgnoresTimeScale ? Time::UnscaledDelta() : Time::Delta();
  const auto speed = _speedParameters.find(_clip->Name);
  // Not wrapped here but in Pose, so a looping clip also counts as played through after its first
  // round. The speed parameter does not affect the blend.
  _seconds += delta * (speed == _speedParameters.end() ? 1 : ValueOf(speed->second, 1));
  if (_blend < 1) _blend += delta / BlendSeconds;
  Pose();
}

// A trigger ignores the present state; the other causes need the machine to be in From. A boolean
// that was never set counts as false.
bool Animator::IsDue(const Transition& transition) const {
  switch (transition.When) {
    case Transition::Cause::Trigger:
      return _triggers.contains(transition.Parameter);
    case Transition::Cause::BecameTrue:
      return IsIn(transition.From) && ValueOf(transition.Parameter, 0) != 0;
    case Transition::Cause::BecameFalse:
      return IsIn(transition.From) && ValueOf(transition.Parameter, 0) == 0;
    case Transition::Cause::End:
      return IsIn(transition.From) && HasPlayedThrough();
  }
  return false;
}

float Animator::ValueOf(const std::string& parameter, float fallback) const {
  const auto value = _values.find(parameter);
  return value == _values.end() ? fallback : value->second;
}

void Animator::Pose() const {
  // A looping clip of 1 second is sampled at 0.3 when _seconds is 1.3. One that does not loop runs
  // on past its end, where Sample holds the last key.
  const float seconds = _clip->Loops && _clip->Duration > 0 ? Repeat(_seconds, _clip->Duration) : _seconds;
  for (const Channel& channel : _channels) {
    if (!channel.Node) continue;
    const Vec4 value = channel.Track ? Sample(*channel.Track, seconds) : channel.Rest;
    Write(*channel.Node, channel.Animates,
          _blend < 1 ? Mix(channel.Animates, channel.BlendFrom, value, _blend) : value);
  }
}

}  // namespace Engine
