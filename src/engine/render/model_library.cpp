/*
 * Loads models from the device's bundle and keeps the result for each address. Load asks Read just
 * the first time; later calls share the same Model.
 */
#include "engine/render/model_library.h"

#include "engine/core/log.h"
#include "engine/render/gltf_reader.h"
#include "platform/device.h"

namespace Engine {
namespace {

std::shared_ptr<const Model> Read(const std::string& address) {
  // The address "ships/sloop" reads "models/ships/sloop.glb".
  const std::optional<std::string> file = CurrentDevice().Bundle.Read("models/" + address + ".glb");
  if (!file) {
    Log::Error("The model {address} is missing", address);
    return nullptr;
  }
  try {
    return std::make_shared<Model>(ReadGlb(*file));
  } catch (const GltfError& error) {
    Log::Error("The model {address} is damaged: {reason}", address, error.what());
    return nullptr;
  }
}

}  // namespace

std::shared_ptr<const Model> ModelLibrary::Load(const std::string& address) {
  const auto [entry, isNew] = _models.try_emplace(address);
  // A failure is kept too, as null, so a bad model is neither read nor logged again.
  if (isNew) entry->second = Read(address);
  return entry->second;
}

}  // namespace Engine
