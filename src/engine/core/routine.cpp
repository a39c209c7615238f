#include "engine/core/routine.h"

#include "engine/scene/time.h"

namespace Engine {
namespace {

// Keeps a wait of a whole number of frames from taking one more through rounding.
constexpr double Slack = 1e-5;

}  // namespace

Routine::~Routine() {
  if (_handle) _handle.destroy();
}

bool Routine::Step() {
  promise_type& promise = _handle.promise();
  if (promise.IsReady && !promise.IsReady()) return false;
  promise.IsReady = nullptr;
  _handle.resume();
  if (promise.Failure) std::rethrow_exception(promise.Failure);
  return _handle.done();
}

void Seconds::await_suspend(Routine::Handle routine) const {
  routine.promise().IsReady = [end = Time::Now() + Duration - Slack] { return Time::Now() >= end; };
}

void RealSeconds::await_suspend(Routine::Handle routine) const {
  routine.promise().IsReady = [end = Time::UnscaledNow() + Duration - Slack] {
    return Time::UnscaledNow() >= end;
  };
}

}  // namespace Engine
