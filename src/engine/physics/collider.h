#pragma once

#include "engine/scene/component.h"

namespace Engine {

class Collider;

struct Collision {
  Collider& Other;
  Vec3 Point;
  Vec3 Normal;  // Away from the other collider.
};

// A volume that follows its object, on its object's layer. It can be picked by a pointer and found by
// queries. Its events come in the physics step, to both colliders of a pair.
class Collider : public Component {
 public:
  // A trigger stops nothing, and reports whatever overlaps it: another trigger too. Enabling one of the two
  // while they overlap is an entry; disabling or destroying one is no exit.
  Event<Collider&> OnTriggerEnter, OnTriggerExit;
  // Two solid colliders met, at least one of them moved by a Rigidbody.
  Event<const Collision&> OnCollisionEnter;

  // The box that holds it in the world, were it not turned.
  Bounds WorldBounds() const;
  // Half its size in the world, along its own axes.
  virtual Vec3 HalfExtents() const = 0;
  virtual bool IsRound() const = 0;
  // Its own size, before its object's scale.
  virtual Vec3 Dimensions() const = 0;
  Vec3 WorldCenter() const { return GetObject().TransformPoint(Center); }

  Vec3 Center{0};
  bool IsTrigger = false;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec3 size = Vec3{1}, Vec3 center = Vec3{0}) : Size(size) { Center = center; }

  Vec3 HalfExtents() const override;
  bool IsRound() const override { return false; }
  Vec3 Dimensions() const override { return Size; }

  Vec3 Size;
};

class SphereCollider : public Collider {
 public:
  explicit SphereCollider(float radius = 0.5f, Vec3 center = Vec3{0}) : Radius(radius) { Center = center; }

  Vec3 HalfExtents() const override;
  bool IsRound() const override { return true; }
  Vec3 Dimensions() const override { return Vec3{Radius}; }

  float Radius;
};

// Moves its object level over the sea, and lets the first solid collider on that object be stopped by others.
// The rotation stays the game's to set, and setting the position is a leap.
class Rigidbody : public Component {
 public:
  Vec3 Velocity{0};

 private:
  void OnEnable() override;
  void OnDestroy() override;
};

}  // namespace Engine
