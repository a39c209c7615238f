#include "engine/physics/body.h"

namespace Engine {
namespace {

// Bullet cannot work with a shape that has shrunk to nothing.
constexpr float ThinnestHalfExtent = 0.05f;

}  // namespace

void Body::FollowObject() {
  const Object& object = _collider.GetObject();
  _driver = FindDriver();
  // A body that nothing drives only moves when the game moves it, so an unchanged source leaves it as it is.
  const Source source{object.PoseVersion(), _collider.Center, _collider.Dimensions(), object.Layer(),
                      _collider.IsTrigger};
  if (_body && !_driver && !_form.IsDriven && _followed == source) return;
  const Form form{glm::max(_collider.HalfExtents(), ThinnestHalfExtent), object.Layer(), _collider.IsTrigger,
                  bool{_driver}};
  const bool isNew = !_body || form != _form;
  if (isNew) Enter(form);
  _followed = source;

  NoticeLeap();
  _centerOffset = _collider.WorldCenter() - _shown;
  const Quat turn = object.Rotation();
  const btTransform pose{btQuaternion{turn.x, turn.y, turn.z, turn.w}, ToBullet(_current + _centerOffset)};
  if (_driver) _body->setLinearVelocity(ToBullet(Flattened(_driver->Velocity)));
  if (!isNew && pose == _body->getWorldTransform()) return;
  _body->setCenterOfMassTransform(pose);
  if (isNew) {
    _world.addRigidBody(_body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  } else {
    _world.updateSingleAabb(_body.get());
  }
}

void Body::AfterStep() {
  if (!_driver) return;
  _previous = std::exchange(_current, FromBullet(_body->getWorldTransform().getOrigin()) - _centerOffset);
  _driver->Velocity = FromBullet(_body->getLinearVelocity());
}

void Body::ShowBetweenSteps(float share) {
  if (!_driver) return;
  NoticeLeap();
  _collider.GetObject().SetPosition(Lerp(_previous, _current, share));
  _shown = _collider.GetObject().Position();
}

void Body::Leave() {
  if (_body) _world.removeRigidBody(_body.get());
  _body.reset();
  _followed.reset();
}

Ref<Rigidbody> Body::FindDriver() const {
  if (_collider.IsTrigger) return {};
  const Ref<Rigidbody> driver = _collider.GetObject().Get<Rigidbody>();
  if (!driver || !driver->IsRunning()) return {};
  for (const auto& component : _collider.GetObject().Components()) {
    const auto* collider = dynamic_cast<const Collider*>(component.get());
    if (collider && !collider->IsTrigger) return collider == &_collider ? driver : nullptr;
  }
  return {};
}

void Body::Enter(const Form& form) {
  Leave();
  _form = form;
  if (_collider.IsRound()) {
    _shape = std::make_unique<btSphereShape>(form.HalfExtents.x);
  } else {
    _shape = std::make_unique<btBoxShape>(ToBullet(form.HalfExtents));
  }
  _body = std::make_unique<btRigidBody>(form.IsDriven ? 1.0f : 0.0f, nullptr, _shape.get());
  _body->setUserPointer(this);
  _body->setFriction(0);
  _body->setLinearFactor({1, 0, 1});
  _body->setAngularFactor(0);
  if (form.IsTrigger)
    _body->setCollisionFlags(_body->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
  if (form.IsDriven) _body->setActivationState(DISABLE_DEACTIVATION);
}

void Body::NoticeLeap() {
  const Vec3 position = _collider.GetObject().Position();
  if (position != _shown) _previous = _current = _shown = position;
}

}  // namespace Engine
