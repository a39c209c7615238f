/*
 * Gives the game addresses that lead into the bundle and answers them from there, with each
 * response finished by the time Get returns.
 */
#include "hosts/common/demo_town.h"

#include "hosts/common/http_status.h"
#include "hosts/simulated/simulated_parts.h"

namespace Brinehold::DemoTown {
namespace {

// What follows it is a path in the bundle.
constexpr std::string_view Scheme = "bundle:";

}  // namespace

Engine::Addresses Servers() {
  const std::string folder = std::string{Scheme} + "demo/";
  return {.PointsOfInterest = folder + "places.json", .Tiles = folder + "tiles/{z}/{x}/{y}.png"};
}

NetworkChoice Network(const Engine::IBundle& bundle) {
  // Http keeps a reference, so the bundle must outlive the returned network.
  return {std::make_unique<Http>(bundle), std::make_unique<Engine::SimulatedReachability>(), Servers()};
}

bool Http::Serves(std::string_view url) { return url.starts_with(Scheme); }

Engine::Pending<Engine::HttpResponse> Http::Get(const Engine::HttpRequest& request) {
  return Engine::Finished(Answer(request.Url));
}

Engine::HttpResponse Http::Answer(std::string_view url) const {
  // A foreign address fails with an error, while a missing file gets a normal response with the
  // not-found status.
  if (!Serves(url)) return {.Error = "The demo voyage does not use the network"};
  url.remove_prefix(Scheme.size());
  // A query means nothing to a file: "bundle:demo/places.json?a=1" reads "demo/places.json".
  auto content = _bundle.Read(url.substr(0, url.find('?')));
  return content ? ResponseWith(HttpOk, std::move(*content)) : ResponseWith(HttpNotFound, {});
}

}  // namespace Brinehold::DemoTown
