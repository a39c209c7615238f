#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/scene/component.h"

namespace Engine {

struct Model;

// Makes its object a copy of a model: adds the nodes as children under their own names, one MeshRenderer
// for them all, and a Shore if the model has a waterline. A model that is missing or damaged is logged once,
// and leaves a renderer with nothing to draw, so that the game goes on without it.
class ModelInstance : public Component {
 public:
  explicit ModelInstance(const std::string& address);

  bool IsMissing() const { return _isMissing; }
  const std::vector<AnimationClip>& Clips() const;

 private:
  void Assemble() override;

  std::shared_ptr<const Model> _model;
  bool _isMissing;
};

// Builds the model at an address such as "ships/sloop" onto the object.
void AddModel(Object& object, const std::string& address);

// The same onto a new object, named after the last word of the address.
Object& SpawnModel(const std::string& address, Object* parent = nullptr);

// The node of that name in a model. If the artist left it out, that is logged and an empty one is made.
Object& NodeOf(Object& model, std::string_view name);

}  // namespace Engine
