/*
 * Keeps one Bullet body in line with one collider, and carries simulated positions back to the
 * collider's object. FollowObject brings the game's changes in before a step, BeforeStep notes the
 * pose, and AfterStep takes the result, which ShowBetweenSteps blends into the object's position.
 * _shown remembers where the object was last put, so any other position found there counts as a
 * leap by the game.
 */
#include "engine/physics/body.h"

#include <utility>

namespace Engine {
namespace {

// Bullet cannot work with a shape that has shrunk to nothing.
constexpr float ThinnestHalfExtent = 0.05f;

}  // namespace

void Body::FollowObject(uint64_t driversVersion) {
  const Object& object = _collider.GetObject();
  Rigidbody* const driver = FindDriver(driversVersion);
  // A driven body moves at the steps and is shown in between, which is no change of the game's: while the
  // source stays the same, so does the body, and only a step needs the speed.
  const Source source{object.PoseVersion(), _collider.Center, _collider.Dimensions(), object.Layer(),
                      _collider.IsTrigger};
  if (_isInWorld && driver == _driver.Get() && _followed == source) {
    if (_driver) _body->setLinearVelocity(ToBullet(Flattened(_driver->Velocity)));
    return;
  }
  _driver = driver;
  const Form form{glm::max(_collider.HalfExtents(), ThinnestHalfExtent), object.Layer(), _collider.IsTrigger,
                  bool{_driver}};
  const bool isNew = !_isInWorld || form != _form;
  if (isNew) Enter(form);
  _followed = source;

  NoticeLeap();
  // NoticeLeap has just made _shown the object's position, so this is the collider's centre
  // relative to its object. The body goes to _current plus this offset, as the object may be shown
  // behind it: with _current at 10 and an offset of 1 it goes to 11, even if the object is shown
  // at 9.5.
  _centerOffset = _collider.WorldCenter() - _shown;
  const Quat turn = object.Rotation();
  const btTransform pose{btQuaternion{turn.x, turn.y, turn.z, turn.w}, ToBullet(_current + _centerOffset)};
  // Set before the early return, so that a new speed counts even when the pose is unchanged.
  if (_driver) _body->setLinearVelocity(ToBullet(Flattened(_driver->Velocity)));
  if (!isNew && pose == _body->getWorldTransform()) return;
  _body->setCenterOfMassTransform(pose);
  if (isNew) {
    _world.addRigidBody(_body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    _isInWorld = _hasEntered = true;
  } else {
    _world.updateSingleAabb(_body.get());
  }
}

void Body::BeforeStep() {
  const btTransform& pose = _body->getWorldTransform();
  // A body that has just entered is not still, even if it came back to the very pose of its last
  // step.
  _isStill = !std::exchange(_hasEntered, false) && pose == _steppedPose;
  _steppedPose = pose;
}

void Body::AfterStep() {
  if (!_driver) return;
  // Bullet moves the collider's centre, while _previous and _current are positions of the object.
  _previous = std::exchange(_current, FromBullet(_body->getWorldTransform().getOrigin()) - _centerOffset);
  // Without this, the next FollowObject would give the body back the speed that a collision took
  // from it.
  _driver->Velocity = FromBullet(_body->getLinearVelocity());
}

void Body::ShowBetweenSteps(float share) {
  if (!_driver) return;
  // Must come before SetPosition, or a place the game has just set would be overwritten by the old
  // blend.
  NoticeLeap();
  Object& object = _collider.GetObject();
  const bool isFollowed = _followed && _followed->PoseVersion == object.PoseVersion();
  object.SetPosition(Lerp(_previous, _current, share));
  _shown = object.Position();
  // The body is where it was, so unless the game changed the object first it has nothing new to follow.
  if (isFollowed) _followed->PoseVersion = object.PoseVersion();
}

void Body::Leave() {
  // The exchange lets Leave be called repeatedly, as Enter and the destructor do without checking.
  if (std::exchange(_isInWorld, false)) _world.removeRigidBody(_body.get());
  _followed.reset();
}

Rigidbody* Body::FindDriver(uint64_t driversVersion) {
  if (_collider.IsTrigger) return nullptr;
  const Object& object = _collider.GetObject();
  // The components are searched only at a new version; IsRunning and IsTrigger may change without
  // one, so they are read on each call.
  if (_kinVersion != driversVersion) {
    _kinVersion = driversVersion;
    _rigidbody = object.Get<Rigidbody>();
    _colliders.clear();
    for (const auto& component : object.Components()) {
      if (const auto* collider = dynamic_cast<const Collider*>(component.get()))
        _colliders.push_back(collider);
    }
  }
  if (!_rigidbody || !_rigidbody->IsRunning()) return nullptr;
  for (const Ref<const Collider>& collider : _colliders) {
    // The first solid collider settles it, so a Rigidbody drives one body and the object's other
    // colliders get none.
    if (collider && !collider->IsTrigger) return collider.Get() == &_collider ? _rigidbody.Get() : nullptr;
  }
  return nullptr;
}

void Body::Enter(const Form& form) {
  // Bullet holds a plain pointer to the body, so it must be out of the world before it is replaced
  // below.
  Leave();
  if (_body && form == _form) {
    // As it was made, and at rest.
    _body->setLinearVelocity({0, 0, 0});
    _body->clearForces();
    return;
  }
  _form = form;
  if (_collider.IsRound()) {
    _shape = std::make_unique<btSphereShape>(form.HalfExtents.x);
  } else {
    _shape = std::make_unique<btBoxShape>(ToBullet(form.HalfExtents));
  }
  // Bullet treats a mass of 0 as static. It does not own the shape, which therefore has to live as
  // long as the body.
  _body = std::make_unique<btRigidBody>(form.IsDriven ? 1.0f : 0.0f, nullptr, _shape.get());
  // Body::Of reads this pointer, so a Body must keep its address.
  _body->setUserPointer(this);
  _body->setFriction(0);
  _body->setLinearFactor({1, 0, 1});
  _body->setAngularFactor(0);
  if (form.IsTrigger)
    _body->setCollisionFlags(_body->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
  // Bullet would otherwise put a slow body to sleep, and setting its velocity does not wake it.
  if (form.IsDriven) _body->setActivationState(DISABLE_DEACTIVATION);
}

void Body::NoticeLeap() {
  const Vec3 position = _collider.GetObject().Position();
  if (position != _shown) _previous = _current = _shown = position;
}

}  // namespace Engine
