#pragma once

#include "hosts/common/demo_town.h"
#include "hosts/native/curl_http.h"

namespace Brinehold {

// The network of a script: the demo town's addresses are answered from the bundle, and any other is fetched
// for real. Simulated time races ahead of a real server, so the game is held up for a moment to let an
// answer come. A prompt server thus answers in the same frame in every run, and one that hangs times out.
class ScriptHttp : public Engine::IHttp {
 public:
  ScriptHttp(const Engine::IBundle& bundle, const Engine::IClock& clock, const Engine::IReachability& network)
      : _town(bundle), _clock(clock), _network(network) {}

  Engine::Pending<Engine::HttpResponse> Get(const Engine::HttpRequest& request) override;

 private:
  DemoTown::Http _town;
  std::optional<CurlHttp> _real;  // Most scripts never need it.
  const Engine::IClock& _clock;
  const Engine::IReachability& _network;
};

}  // namespace Brinehold
