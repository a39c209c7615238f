/*
 * Keeps an object's position, rotation and scale relative to its parent and derives its world pose
 * from them. The setters for world values convert them to local ones and go through the local
 * setters, which mark the object and its descendants stale when a value changes. UpdateMatrix
 * rebuilds the matrix from the parent's and clears the mark.
 */
#include "engine/scene/object.h"

namespace Engine {

void Object::SetLocalPosition(Vec3 position) {
  // std::exchange hands back the old value, so storing an equal one marks nothing stale.
  if (std::exchange(_position, position) != position) MarkMoved();
}

void Object::SetLocalRotation(Quat rotation) {
  if (std::exchange(_rotation, rotation) != rotation) MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
  if (std::exchange(_scale, scale) != scale) MarkMoved();
}

Quat Object::Rotation() const { return _parent ? _parent->Rotation() * _rotation : _rotation; }

Vec3 Object::Scale() const { return _parent ? _parent->Scale() * _scale : _scale; }

void Object::SetPosition(Vec3 position) {
  SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Object::SetRotation(Quat rotation) {
  SetLocalRotation(glm::normalize(_parent ? glm::inverse(_parent->Rotation()) * rotation : rotation));
}

void Object::LookAt(Vec3 target, Vec3 up) {
  const Vec3 direction = Normalized(target - Position());
  if (direction != Vec3{0}) SetRotation(LookRotation(direction, up));
}

void Object::Rotate(Vec3 eulerDegrees) { SetLocalRotation(glm::normalize(_rotation * Euler(eulerDegrees))); }

Vec3 Object::TransformPoint(Vec3 local) const { return Vec3{LocalToWorld() * Vec4{local, 1}}; }

Vec3 Object::InverseTransformPoint(Vec3 world) const {
  // Undoes UpdateMatrix in reverse: parent, position, rotation, then scale. With no parent or
  // rotation, position 1 and scale 2 turn world 5 into (5 - 1) / 2 = 2.
  Vec3 local =
      glm::inverse(_rotation) * ((_parent ? _parent->InverseTransformPoint(world) : world) - _position);
  // Objects often grow from nothing; an axis without extent has only the one point.
  for (int axis = 0; axis < 3; ++axis) local[axis] = _scale[axis] == 0 ? 0 : local[axis] / _scale[axis];
  return local;
}

// The descendants of a stale object are stale already, because a matrix is made from its parent's.
void Object::MarkMoved() {
  if (std::exchange(_matrixIsStale, true)) return;
  for (Object* child : _children) child->MarkMoved();
}

void Object::UpdateMatrix() const {
  Mat4 local = glm::mat4_cast(_rotation);
  // Scaling the columns applies the scale before the rotation, along the object's own axes.
  for (int axis = 0; axis < 3; ++axis) local[axis] *= _scale[axis];
  local[3] = Vec4{_position, 1};
  _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
  _matrixIsStale = false;
  ++_poseVersion;
}

}  // namespace Engine
