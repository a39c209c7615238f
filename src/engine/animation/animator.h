#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/scene/component.h"

namespace Engine {

// A state machine that poses the nodes under its object. Each clip is a state of its name, and the machine
// begins in "Idle" if there is one:
//   model.Add<Animator>().While("IsRunning", "Idle", "Walk").OnTrigger("IsAttacking",
//   "Attack").Then("Attack", "Idle");
class Animator : public Component {
 public:
  // With the clips of the model on the same object.
  Animator() = default;
  explicit Animator(std::vector<AnimationClip> clips) : _ownClips(std::move(clips)) {}

  // From any state when the trigger is set.
  Animator& OnTrigger(std::string trigger, std::string to);
  // From one to the other while the boolean is true, and back when it is false.
  Animator& While(std::string boolean, std::string from, std::string to);
  // When the clip has played through.
  Animator& Then(std::string from, std::string to);
  // The float, 1 until it is set, multiplies that state's speed.
  Animator& SpeedBy(std::string state, std::string parameter);

  // From its beginning. An unknown state is logged and changes nothing.
  void Play(std::string_view state);
  bool IsIn(std::string_view state) const { return _clip && _clip->Name == state; }
  bool HasPlayedThrough() const { return _clip && _seconds >= _clip->Duration; }

  void SetTrigger(std::string name) { _triggers.insert(std::move(name)); }
  void SetBool(std::string name, bool value) { _values[std::move(name)] = value ? 1 : 0; }
  void SetFloat(std::string name, float value) { _values[std::move(name)] = value; }

  float BlendSeconds = 0.12f;
  bool IgnoresTimeScale = false;

 private:
  struct Transition {
    enum class Cause { Trigger, BecameTrue, BecameFalse, End };
    Cause When;
    std::string Parameter, From, To;
  };

  // One property of one node that some clip moves.
  struct Channel {
    Ref<Object> Node;
    AnimationTrack::Property Animates;
    Vec4 Rest, BlendFrom;
    const AnimationTrack* Track = nullptr;  // In the present clip.
  };

  void Assemble() override;
  void Update() override;
  bool IsDue(const Transition& transition) const;
  float ValueOf(const std::string& parameter, float fallback) const;
  void Pose() const;

  std::vector<AnimationClip> _ownClips;
  const std::vector<AnimationClip>* _clips = &_ownClips;
  std::vector<Channel> _channels;
  std::vector<Transition> _transitions;
  std::map<std::string, std::string> _speedParameters;
  std::map<std::string, float> _values;
  std::set<std::string> _triggers;
  const AnimationClip* _clip = nullptr;
  float _seconds = 0;
  float _blend = 1;
};

}  // namespace Engine
