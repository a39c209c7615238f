/*
 * Loads one model at a time and measures it for colliders. The handle marks the place as taken
 * from the moment a load starts, so it, not _currentVisual, guards against a second load. Once the
 * model arrives, Adopt measures it and keeps the shapes on the model itself.
 */
#include "exploration/objects/visual_loader.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/render/mesh_renderer.h"

namespace Brinehold {
namespace {

using namespace Engine;

constexpr float SizeWithoutModel = 5;

}  // namespace

ColliderSizeHandler::Shapes MeasureModel(Object& model) {
  const Quat rotation = model.LocalRotation();
  // The bounds follow the world's axes, so a turned model could measure too large; it is set
  // straight for the measuring and then turned back.
  model.SetRotation(NoRotation);
  const Bounds bounds = model.Get<MeshRenderer>()->GetBounds();
  model.SetLocalRotation(rotation);

  const Vec3 center = bounds.Center() - model.Position();
  const Vec3 size = bounds.Size();
  // A model 4 wide, 3 high and 10 long gets a sphere of radius 5; its height does not count.
  return {center, size, Flattened(center), std::max(size.x, size.z) / 2};
}

void VisualLoader::LoadVisual(const std::string& visualKey, Object& container, Action onCompleted) {
  if (_handle.IsValid()) return;
  _handle = Assets::InstantiateModel(*this, visualKey, container);
  _handle.OnCompleted([this, onCompleted = std::move(onCompleted)](const Ref<Object>& model) {
    if (!model) {
      // Releasing the failed handle lets a later LoadVisual try again.
      UnloadVisual();
      return;
    }
    Adopt(*model);
    if (onCompleted) onCompleted();
  });
}

void VisualLoader::Adopt(Object& model) {
  _currentVisual = model;
  _colliderSizeHandler = model.Add<ColliderSizeHandler>(MeasureModel(model));
  model.GetOrAdd<Animator>();
}

void VisualLoader::UnloadVisual() {
  _handle.Release();
  _currentVisual = nullptr;
  _colliderSizeHandler = nullptr;
}

void VisualLoader::SetVisualLayer(int layer) {
  if (_currentVisual) _currentVisual->SetLayerOfTree(layer);
}

std::pair<Vec3, Vec3> VisualLoader::GetBoxColliderSize() const {
  if (!_colliderSizeHandler) return {Vec3{0}, Vec3{SizeWithoutModel}};
  return _colliderSizeHandler->GetBoxColliderSize();
}

std::pair<Vec3, float> VisualLoader::GetSphereColliderSize() const {
  if (!_colliderSizeHandler) return {Vec3{0}, SizeWithoutModel};
  return _colliderSizeHandler->GetSphereColliderSize();
}

}  // namespace Brinehold
