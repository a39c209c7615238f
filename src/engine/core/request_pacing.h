#pragma once

#include <optional>

namespace Engine {

// Keeps one server from being asked too often: requests stay a least gap apart, each failure in a row
// doubles the wait before the next one, up to a longest wait, and a server that names its own wait is left
// alone for at least that long. Times are seconds on the steady clock.
class RequestPacing {
 public:
  struct Rules {
    double LeastGapSeconds = 0;
    double FirstWaitSeconds = 0;    // After the first failure.
    double LongestWaitSeconds = 0;  // Failures in a row wait no longer than this, unless the server asks.
  };

  explicit RequestPacing(Rules rules) : _rules(rules) {}

  bool MayAsk(double now) const { return now >= _nextRequestTime; }
  void Asked(double now);

  void Succeeded();
  // `retryAfterSeconds` is the server's own word; `isHopeless` is for an answer that will fail the same way
  // the next time too, which waits the longest at once.
  void Failed(double now, std::optional<double> retryAfterSeconds = std::nullopt, bool isHopeless = false);
  // The network came back: the next request may go as soon as the least gap allows, though the server's
  // own wait still holds. A failure then goes on doubling where it left off.
  void Forgive(double now);

  int FailuresInARow() const { return _failures; }

 private:
  Rules _rules;
  int _failures = 0;
  double _lastRequestTime = 0;
  bool _hasAsked = false;
  double _nextRequestTime = 0;
  double _serverWaitEnd = 0;  // What the server asked for.
};

}  // namespace Engine
