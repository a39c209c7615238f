#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/scene/component.h"

namespace Engine {

struct Model;

// Makes its object a copy of a model: adds the nodes as children under their own names, one MeshRenderer
// for them all, and a Shore if the model has a waterline.
class ModelInstance : public Component {
 public:
  explicit ModelInstance(std::shared_ptr<const Model> model) : _model(std::move(model)) {}

  const std::vector<AnimationClip>& Clips() const;

 private:
  void Assemble() override;

  std::shared_ptr<const Model> _model;
};

// Builds the model at an address such as "ships/sloop" onto the object. A model that is missing or damaged
// is logged and gives false.
bool AddModel(Object& object, const std::string& address);

// The same onto a new object, named after the last word of the address. It stays empty on a failure.
Object& SpawnModel(const std::string& address, Object* parent = nullptr);

}  // namespace Engine
