/*
 * Builds a loaded model onto an object. The constructor fetches the shared Model from the
 * ModelLibrary, and Assemble turns its nodes into child objects and hands its surfaces to one
 * MeshRenderer. AddModel and SpawnModel are the ways in, and NodeOf looks up a node afterwards.
 */
#include "engine/render/model_instance.h"

#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_library.h"
#include "engine/render/shore.h"
#include "engine/scene/world.h"

namespace Engine {

ModelInstance::ModelInstance(const std::string& address)
    : _model(World::Get<ModelLibrary>().Load(address)), _isMissing(!_model) {
  // An empty model stands in for a missing or damaged one, so _model is never null and Assemble
  // runs without a special case.
  if (_isMissing) _model = std::make_shared<Model>();
}

const std::vector<AnimationClip>& ModelInstance::Clips() const { return _model->Clips; }

void ModelInstance::Assemble() {
  Object& root = GetObject();
  std::vector<Object*> nodes;
  for (const Model::Node& node : _model->Nodes) {
    // A parent precedes its children in the list, so its object is already there to be looked up.
    Object& object = Object::Create(node.Name, node.Parent == Model::NoParent ? &root : nodes[node.Parent]);
    object.SetLocalPosition(node.Position);
    object.SetLocalRotation(node.Rotation);
    object.SetLocalScale(node.Scale);
    nodes.push_back(&object);
  }

  auto& renderer = root.Add<MeshRenderer>();
  for (const Model::Surface& surface : _model->Surfaces) {
    std::vector<MeshRenderer::Part> parts;
    // A part names its node by index, and nodes holds the objects in that same order.
    for (const Model::Part& part : surface.Parts) parts.push_back({nodes[part.NodeIndex], part.Look});
    renderer.AddSurface(surface.Shape, std::move(parts));
  }
  if (_model->Coast) root.Add<Shore>(_model->Coast);
}

void AddModel(Object& object, const std::string& address) { object.Add<ModelInstance>(address); }

Object& SpawnModel(const std::string& address, Object* parent) {
  // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole address is the name.
  const std::string name = address.substr(address.rfind('/') + 1);
  return Instantiate(name, parent, [&](Object& object) { AddModel(object, address); });
}

Object& NodeOf(Object& model, std::string_view name) {
  if (const Ref<Object> node = model.Find(name)) return *node;
  const Ref<ModelInstance> instance = model.Get<ModelInstance>();
  // A model that failed to load was logged by the library already, so its absent nodes are not
  // reported one by one.
  if (!instance || !instance->IsMissing()) Log::Error("The model {model} has no {node}", model.Name(), name);
  return model.CreateChild(name);
}

}  // namespace Engine
