/*
 * Answers a script's requests from the demo town or from a real server. Real answers are wrapped
 * so that polling waits on the real clock for a while, and gives up by the simulated one.
 */
#include "hosts/headless/script_http.h"

#include <thread>

#include "hosts/simulated/simulated_parts.h"

namespace Brinehold {
namespace {

using Engine::HttpResponse;
using RealClock = std::chrono::steady_clock;

constexpr std::chrono::seconds Patience{2};
constexpr std::chrono::milliseconds PollInterval{1};

class AwaitedResponse : public Engine::IPending<HttpResponse> {
 public:
  AwaitedResponse(Engine::Pending<HttpResponse> real, const Engine::IClock& clock, float timeoutSeconds)
      : _real(std::move(real)), _clock(clock), _timeoutAt(clock.SteadySeconds() + timeoutSeconds) {}

  std::optional<HttpResponse> Poll() override {
    auto response = _real->Poll();
    // The two seconds run from the request and are shared by all its polls; once they are spent, a
    // poll returns at once.
    while (!response && RealClock::now() < _patientUntil) {
      std::this_thread::sleep_for(PollInterval);
      response = _real->Poll();
    }
    // An answer that has come wins over a timeout. With a limit of 10 seconds, a request made at
    // 100 times out at 110 on the simulated clock.
    if (!response && _clock.SteadySeconds() >= _timeoutAt)
      return HttpResponse{.Error = "Timeout was reached"};
    return response;
  }

 private:
  Engine::Pending<HttpResponse> _real;
  const Engine::IClock& _clock;
  double _timeoutAt;
  RealClock::time_point _patientUntil = RealClock::now() + Patience;
};

}  // namespace

Engine::Pending<HttpResponse> ScriptHttp::Get(const Engine::HttpRequest& request) {
  // Asked first, so being offline cuts off the demo town too.
  if (!_network.HasNetwork()) return Engine::Finished(HttpResponse{.Error = "The device is offline"});
  if (DemoTown::Http::Serves(request.Url)) return _town.Get(request);
  if (!_real) _real.emplace();
  return std::make_unique<AwaitedResponse>(_real->Get(request), _clock, request.TimeoutSeconds);
}

}  // namespace Brinehold
