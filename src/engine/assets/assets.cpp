/*
 * Queues work as closures and runs it at the start of a frame. The functions here wrap their work
 * for Load, and BeginFrame fetches each held request once, marks it done and raises its
 * completion. A finished request stays in the list until it is no longer held, and is then
 * dropped.
 */
#include "engine/assets/assets.h"

#include "engine/core/log.h"
#include "engine/render/model_instance.h"
#include "engine/render/model_library.h"
#include "platform/device.h"

namespace Engine {

InstanceHandle Assets::InstantiateModel(Owner owner, std::string address, Object& parent) {
  return Load<Ref<Object>>(
      std::move(owner),
      [address = std::move(address), place = Ref<Object>{parent}]() -> std::optional<Ref<Object>> {
        // The parent is captured as a Ref because it may be destroyed before the load runs.
        if (!place || !World::Get<ModelLibrary>().Load(address)) return std::nullopt;
        return SpawnModel(address, place.Get());
      });
}

InstanceHandle Assets::Instantiate(Owner owner, std::string name, Object& parent, Template build) {
  return Load<Ref<Object>>(std::move(owner),
                           [name = std::move(name), place = Ref<Object>{parent},
                            build = std::move(build)]() -> std::optional<Ref<Object>> {
                             if (!place) return std::nullopt;
                             return Engine::Instantiate(name, place.Get(), build);
                           });
}

AssetHandle<std::vector<std::string>> Assets::LoadLabel(Owner owner, std::string label) {
  using Addresses = std::vector<std::string>;
  return Load<Addresses>(std::move(owner), [label = std::move(label)]() -> std::optional<Addresses> {
    Addresses addresses;
    for (const std::string& file : CurrentDevice().Bundle.List("pictures/" + label)) {
      // With the label "ships", a file "sloop.png" gives the address "ships/sloop".
      addresses.push_back(label + "/" + file.substr(0, file.rfind('.')));
    }
    if (!addresses.empty()) return addresses;
    Console::Error("No asset has the label {0}", label);
    return std::nullopt;
  });
}

void Assets::BeginFrame() {
  // Loads that a completion asks for wait for the next frame.
  for (size_t i = 0, count = _requests.size(); i < count; ++i) {
    // A completion may grow the vector, but the request itself does not move, so this reference
    // holds.
    AssetRequest& request = *_requests[i];
    if (request.IsDone || !request.IsHeld()) continue;
    request.Fetch();
    request.IsDone = true;
    request.Completed.Raise();
    request.Completed.Clear();
  }
  // Erasing waits until the loop is over so that its indices stay right.
  std::erase_if(_requests, [](const auto& request) {
    if (request->IsHeld()) return false;
    request->Drop();
    return true;
  });
}

}  // namespace Engine
