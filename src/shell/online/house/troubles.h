#pragma once

#include <functional>
#include <limits>
#include <map>
#include <string>

#include "engine/scene/time.h"
#include "platform/network.h"

namespace Brinehold {

// The steps of the house services that a test can spoil.
enum class HouseStep {
  Cloud,
  Analytics,
  RemoteConfig,
  Consent,
  Ads,           // Starting the mediation.
  Advert,        // Showing one.
  Store,         // Starting it.
  Payment,       // After the player has agreed to pay.
  Delivery,      // Of a paid purchase to the game. It can only be late.
  Confirmation,  // Of a granted purchase to the store.
  Restore,
};

struct Trouble {
  static constexpr double Stalled = std::numeric_limits<double>::infinity();

  bool Fails = false;
  double DelaySeconds = 0;
};

// What is wrong with each step; nothing, unless a test says so. A change also holds for work under way.
class Troubles {
 public:
  void Set(HouseStep step, Trouble trouble) { _troubles[step] = trouble; }

  bool Fails(HouseStep step) const { return Of(step).Fails; }
  // Whether a step that began then, in unscaled time, has taken as long as it should.
  bool IsDue(HouseStep step, double begun) const {
    return Engine::Time::UnscaledNow() - begun >= Of(step).DelaySeconds;
  }

  // Work that asks `poll` from when it is due, or else gives `failure`.
  template <typename T>
  Engine::Pending<T> Answer(HouseStep step, T failure, std::function<std::optional<T>()> poll) const {
    return Engine::PendingFrom<T>([=, this, begun = Engine::Time::UnscaledNow()]() -> std::optional<T> {
      if (!IsDue(step, begun)) return std::nullopt;
      return Fails(step) ? std::make_optional(failure) : poll();
    });
  }

 private:
  Trouble Of(HouseStep step) const { return _troubles.contains(step) ? _troubles.at(step) : Trouble{}; }

  std::map<HouseStep, Trouble> _troubles;
};

// What the poll of a Pending<std::optional<Problem>> gives when the work has ended well.
template <typename Problem>
std::optional<std::optional<Problem>> NoProblem() {
  return std::make_optional(std::optional<Problem>{});
}

}  // namespace Brinehold
