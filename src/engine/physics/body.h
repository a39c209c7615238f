#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/physics/collider.h"

// One collider as Bullet knows it. For this folder only.
namespace Engine {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

class Body {
 public:
  Body(btDynamicsWorld& world, Collider& collider, uint64_t serial)
      : _world(world), _collider(collider), _serial(serial) {}
  ~Body() { Leave(); }

  static Body& Of(const btCollisionObject* object) { return *static_cast<Body*>(object->getUserPointer()); }

  Collider& GetCollider() const { return _collider; }
  uint64_t Serial() const { return _serial; }
  // A body that comes back after a rest reports after those that came meanwhile.
  void Renumber(uint64_t serial) { _serial = serial; }
  int Layer() const { return _form.Layer; }
  bool IsTrigger() const { return _form.IsTrigger; }
  bool IsDriven() const { return _form.IsDriven; }
  // Whether a query of those layers could find it: where it is in Bullet, or once it has followed its object.
  bool MayBeAsked(LayerMask layers) const {
    const LayerMask own = MaskOf(_collider.GetObject().Layer()) | (_isInWorld ? MaskOf(_form.Layer) : 0);
    return (layers & own) != 0;
  }

  // Takes over whatever the game has changed about the collider and its object since the last call. The
  // version of the world's drivers changes whenever a collider or a Rigidbody comes, or a Rigidbody goes.
  void FollowObject(uint64_t driversVersion);
  // Just before a step, once it has followed its object: notes whether Bullet had it where it is now at the
  // start of the last step too.
  void BeforeStep();
  bool IsStill() const { return _isStill; }
  // Takes the result of a step.
  void AfterStep();
  // Shows a driven object between its last two steps, so that it glides at any frame rate.
  void ShowBetweenSteps(float share);
  // Leaves Bullet, to come back with fresh pairs at the next FollowObject. What Bullet made of it is kept,
  // and taken up again when it comes back in the same form.
  void Leave();

 private:
  struct Form {
    Vec3 HalfExtents{0};
    int Layer = 0;
    bool IsTrigger = false, IsDriven = false;
    bool operator==(const Form&) const = default;
  };

  // What a body that nothing drives is made from. While it stays the same, so does the body.
  struct Source {
    uint32_t PoseVersion = 0;
    Vec3 Center{0}, Dimensions{0};
    int Layer = 0;
    bool IsTrigger = false;
    bool operator==(const Source&) const = default;
  };

  // Found without taking a Ref, which most calls would only drop again.
  Rigidbody* FindDriver(uint64_t driversVersion);
  void Enter(const Form& form);
  void NoticeLeap();

  btDynamicsWorld& _world;
  Collider& _collider;
  uint64_t _serial;
  Form _form;
  std::optional<Source> _followed;
  Ref<Rigidbody> _driver;
  // The object's first Rigidbody and its colliders in order, as they were at a version of the drivers.
  std::optional<uint64_t> _kinVersion;
  Ref<Rigidbody> _rigidbody;
  std::vector<Ref<const Collider>> _colliders;
  std::unique_ptr<btCollisionShape> _shape;
  std::unique_ptr<btRigidBody> _body;
  bool _isInWorld = false;
  // Whether it came into Bullet since the last step, where it was then, and whether it is still there.
  bool _hasEntered = false, _isStill = false;
  btTransform _steppedPose = btTransform::getIdentity();
  // The object's position at the last two steps, and as it was last shown.
  Vec3 _previous{0}, _current{0}, _shown{0};
  Vec3 _centerOffset{0};
};

}  // namespace Engine
