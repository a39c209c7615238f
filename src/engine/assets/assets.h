#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset_handle.h"
#include "engine/scene/system.h"
#include "engine/scene/world.h"

namespace Engine {

// Loads that end at the start of a later frame. What is loaded belongs to the owner: when the owner goes, a
// pending load is dropped and an instance is destroyed.
class Assets : public System {
 public:
  // A copy of the model at an address such as "ships/sloop". Fails if the parent is gone by then.
  static InstanceHandle InstantiateModel(Owner owner, std::string address, Object& parent);
  static InstanceHandle Instantiate(Owner owner, std::string name, Object& parent, Template build);
  // The addresses of all the pictures that carry a label, which is the name of their folder.
  static AssetHandle<std::vector<std::string>> LoadLabel(Owner owner, std::string label);

  // Whatever `loader` gives; nothing is a failure.
  template <typename T>
  static AssetHandle<T> Load(Owner owner, std::function<std::optional<T>()> loader) {
    auto request = std::make_shared<typename AssetHandle<T>::Request>();
    request->Holder = std::move(owner);
    request->Loader = std::move(loader);
    World::Get<Assets>()._requests.push_back(request);
    return AssetHandle<T>{request};
  }

  static int HandleCount() { return static_cast<int>(World::Get<Assets>()._requests.size()); }

 private:
  Order GetOrder() const override { return Order::Assets; }
  void BeginFrame() override;

  std::vector<std::shared_ptr<AssetRequest>> _requests;
};

}  // namespace Engine
