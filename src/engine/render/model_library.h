#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/render/model.h"
#include "engine/scene/system.h"

namespace Engine {

// Reads each model once, and keeps it: all of them together take a few megabytes.
class ModelLibrary : public System {
 public:
  // From models/ADDRESS.glb. Null if that is missing or damaged, which is logged the first time.
  std::shared_ptr<const Model> Load(const std::string& address);

 private:
  std::map<std::string, std::shared_ptr<const Model>> _models;
};

}  // namespace Engine
