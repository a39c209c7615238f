#pragma once

#include "hosts/common/geo_point.h"
#include "hosts/common/network_choice.h"

// The invented town of the demo voyage and of the scripts. Its servers are files among the baked assets, so
// the game asks for places and tiles as it always does and nothing touches the network.
namespace Brinehold::DemoTown {

inline constexpr GeoPoint Centre{47.3, -3.2};

Engine::Addresses Servers();
// Counts as online, and sends nothing anywhere.
NetworkChoice Network(const Engine::IBundle& bundle);

// Answers the addresses of Servers() from the bundle, and fails every other.
class Http : public Engine::IHttp {
 public:
  explicit Http(const Engine::IBundle& bundle) : _bundle(bundle) {}

  static bool Serves(std::string_view url);
  Engine::Pending<Engine::HttpResponse> Get(const Engine::HttpRequest& request) override;

 private:
  Engine::HttpResponse Answer(std::string_view url) const;

  const Engine::IBundle& _bundle;
};

}  // namespace Brinehold::DemoTown
