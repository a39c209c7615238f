#include "engine/physics/simulation.h"

#include <algorithm>
#include <array>

#include "engine/physics/body.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

// Solids that have met rest a hair apart, and still count as touching.
constexpr float TouchingGap = 0.02f;

struct PairFilter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override {
    const Body& a = Body::Of(static_cast<btCollisionObject*>(first->m_clientObject));
    const Body& b = Body::Of(static_cast<btCollisionObject*>(second->m_clientObject));
    if (Ignored[a.Layer()] & MaskOf(b.Layer())) return false;
    return a.IsTrigger() || b.IsTrigger() || a.IsDriven() || b.IsDriven();
  }

  std::array<LayerMask, LayerCount> Ignored{};
};

// Bullet would skip a pair of bodies that it does not move itself; a trigger must see those too.
struct Dispatcher : btCollisionDispatcher {
  using btCollisionDispatcher::btCollisionDispatcher;
  bool needsCollision(const btCollisionObject*, const btCollisionObject*) override { return true; }
};

// A pair with a trigger only tells whether the two overlap. Where neither has moved or come in since the last
// step, testing their shapes again would only find the same contact points, so those are kept as they are.
// Where one has moved, only the points that its shapes touch at this step count. Bullet keeps an earlier
// step's point while the bodies have not drifted apart across its normal, and a body that went on straight
// through the trigger would seem to lie ever deeper in it, until the pair itself was let go of.
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
  const Body& first = Body::Of(static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject));
  const Body& second = Body::Of(static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject));
  const bool isTrigger = first.IsTrigger() || second.IsTrigger();
  if (pair.m_algorithm && isTrigger) {
    if (first.IsStill() && second.IsStill()) return;
    static btManifoldArray manifolds;  // Kept, so that a step takes no memory for it.
    manifolds.resize(0);
    pair.m_algorithm->getAllContactManifolds(manifolds);
    for (int i = 0; i < manifolds.size(); ++i) manifolds[i]->clearManifold();
  }
  btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

// Whether a collider is on one of the layers that a query asks for, so that no other has its shape tested.
bool IsAsked(const btBroadphaseProxy* proxy, LayerMask layers) {
  const Body& body = Body::Of(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  return (layers & MaskOf(body.Layer())) != 0;
}

struct RayResult : btCollisionWorld::AllHitsRayResultCallback {
  RayResult(const btVector3& from, const btVector3& to, LayerMask layers)
      : AllHitsRayResultCallback(from, to), Layers(layers) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return IsAsked(proxy, Layers) && AllHitsRayResultCallback::needsCollision(proxy);
  }

  LayerMask Layers;
};

struct OverlapResult : btCollisionWorld::ContactResultCallback {
  explicit OverlapResult(LayerMask layers) : Layers(layers) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return IsAsked(proxy, Layers) && ContactResultCallback::needsCollision(proxy);
  }

  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                           const btCollisionObjectWrapper* second, int, int) override {
    // The probe is the one without a body.
    const btCollisionObject* found =
        (first->getCollisionObject()->getUserPointer() ? first : second)->getCollisionObject();
    if (point.getDistance() <= 0) Found[Body::Of(found).Serial()] = &Body::Of(found);
    return 0;
  }

  LayerMask Layers;
  std::map<uint64_t, Body*> Found;
};

bool Holds(const Collider& collider, Vec3 point) {
  const Vec3 local = glm::inverse(collider.GetObject().Rotation()) * (point - collider.WorldCenter());
  const Vec3 half = collider.HalfExtents();
  return collider.IsRound() ? glm::length(local) < half.x : Bounds{-half, half}.Contains(local);
}

// Only the few contact points of a few hundred colliders are ever needed; the default pools take megabytes.
btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
  return info;
}

// Where the collider's body is in the list, or its end.
auto Find(std::vector<std::unique_ptr<Body>>& bodies, const Collider& collider) {
  return std::find_if(bodies.begin(), bodies.end(),
                      [&](const auto& body) { return &body->GetCollider() == &collider; });
}

}  // namespace

struct Simulation::Bullet {
  btDefaultCollisionConfiguration Configuration{SmallPools()};
  Dispatcher Pairs{&Configuration};
  btDbvtBroadphase Broadphase;
  btSequentialImpulseConstraintSolver Solver;
  PairFilter Filter;
  btDiscreteDynamicsWorld Dynamics{&Pairs, &Broadphase, &Solver, &Configuration};
};

Simulation::Simulation() : _bullet(std::make_unique<Bullet>()) {
  _bullet->Dynamics.setGravity({0, 0, 0});
  _bullet->Dynamics.setForceUpdateAllAabbs(false);
  // A moved body looks for the bodies it now meets at the next step, not each time it is moved: a query moves
  // many, and needs no pairs.
  _bullet->Broadphase.m_deferedcollide = true;
  // Overlapping bodies are moved apart without being given speed, so nothing rebounds.
  _bullet->Dynamics.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
  _bullet->Dynamics.getPairCache()->setOverlapFilterCallback(&_bullet->Filter);
  _bullet->Pairs.setNearCallback(NearCallback);
  World::Get<Scenes>().OnSceneCleared.Subscribe(*this, [this] { _bullet->Filter.Ignored = {}; });
}

Simulation::~Simulation() = default;

void Simulation::Add(Collider& collider) {
  const auto resting = Find(_resting, collider);
  if (resting == _resting.end()) {
    _bodies.push_back(std::make_unique<Body>(_bullet->Dynamics, collider, _nextSerial++));
    NoticeDrivers();
    return;
  }
  // Its object has the components that it had, so what drives which body is as it was.
  (*resting)->Renumber(_nextSerial++);
  _bodies.push_back(std::move(*resting));
  _resting.erase(resting);
}

void Simulation::Remove(Collider& collider) {
  if (const auto body = Find(_bodies, collider); body != _bodies.end()) {
    (*body)->Leave();
    _resting.push_back(std::move(*body));
    _bodies.erase(body);
  }
  // Blanked and not erased, because this may be called while they are being reported.
  for (auto* contacts : {&_contacts, &_formerContacts}) {
    for (Contact& contact : *contacts) {
      if (contact.First == &collider || contact.Second == &collider) contact.First = contact.Second = nullptr;
    }
  }
}

void Simulation::Forget(Collider& collider) {
  if (const auto body = Find(_resting, collider); body != _resting.end()) _resting.erase(body);
}

void Simulation::IgnoreLayers(int first, int second, bool ignore) {
  const auto set = [&](int layer, int other) {
    LayerMask& mask = _bullet->Filter.Ignored.at(layer);
    mask = ignore ? mask | MaskOf(other) : mask & ~MaskOf(other);
  };
  set(first, second);
  set(second, first);
  for (const auto& body : _bodies) {
    if (body->Layer() == first) body->Leave();
  }
}

std::vector<RaycastHit> Simulation::Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
  // A camera may let touches through to every collider, and a held finger still asks at each frame.
  if (layers == 0) return {};
  FollowObjects(layers);
  RayResult result{ToBullet(ray.Origin), ToBullet(ray.At(maxDistance)), layers};
  _bullet->Dynamics.rayTest(result.m_rayFromWorld, result.m_rayToWorld, result);

  std::vector<RaycastHit> hits;
  for (int i = 0; i < result.m_collisionObjects.size(); ++i) {
    const Body& body = Body::Of(result.m_collisionObjects[i]);
    if (Holds(body.GetCollider(), ray.Origin)) continue;
    hits.push_back({body.GetCollider(), FromBullet(result.m_hitPointWorld[i]),
                    FromBullet(result.m_hitNormalWorld[i]), result.m_hitFractions[i] * maxDistance});
  }
  std::stable_sort(hits.begin(), hits.end(),
                   [](const auto& a, const auto& b) { return a.Distance < b.Distance; });
  return hits;
}

std::vector<Ref<Collider>> Simulation::Overlap(Vec3 center, float radius, LayerMask layers) {
  FollowObjects(layers);
  btSphereShape sphere{radius};
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.getWorldTransform().setOrigin(ToBullet(center));
  OverlapResult result{layers};
  _bullet->Dynamics.contactTest(&probe, result);

  std::vector<Ref<Collider>> colliders;
  for (const auto& [serial, body] : result.Found) colliders.emplace_back(body->GetCollider());
  return colliders;
}

void Simulation::BeginFrame() { _secondsSinceStep += Time::Delta(); }

void Simulation::FixedStep() {
  _secondsSinceStep = std::max(_secondsSinceStep - Time::FixedDelta, 0.0f);
  if (_bodies.empty()) return;
  FollowObjects();
  for (const auto& body : _bodies) body->BeforeStep();
  _bullet->Dynamics.stepSimulation(Time::FixedDelta, 0);
  for (const auto& body : _bodies) body->AfterStep();

  GatherContacts();
  ReportMissing(_formerContacts, _contacts, false);
  ReportMissing(_contacts, _formerContacts, true);
}

void Simulation::Update() {
  for (const auto& body : _bodies) body->ShowBetweenSteps(_secondsSinceStep / Time::FixedDelta);
}

void Simulation::FollowObjects(LayerMask layers) {
  for (const auto& body : _bodies) {
    if (layers == AllLayers || body->MayBeAsked(layers)) body->FollowObject(_driversVersion);
  }
}

// The pairs are put in order before their contacts are made, so that each contact is made once and in its
// place. The order is the one that sorting the contacts themselves would give: the same comparisons.
void Simulation::GatherContacts() {
  _formerContacts.swap(_contacts);
  _contacts.clear();
  _touching.clear();
  for (int i = 0; i < _bullet->Pairs.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *_bullet->Pairs.getManifoldByIndexInternal(i);
    const Body &first = Body::Of(manifold.getBody0()), &second = Body::Of(manifold.getBody1());
    const bool isTrigger = first.IsTrigger() || second.IsTrigger();
    for (int p = 0; p < manifold.getNumContacts(); ++p) {
      if (manifold.getContactPoint(p).getDistance() > (isTrigger ? 0 : TouchingGap)) continue;
      _touching.push_back({std::minmax({first.Serial(), second.Serial()}), &manifold, p});
      break;
    }
  }
  std::sort(_touching.begin(), _touching.end());
  for (const Touching& touching : _touching) {
    const btPersistentManifold& manifold = *touching.Manifold;
    const Body &first = Body::Of(manifold.getBody0()), &second = Body::Of(manifold.getBody1());
    const btManifoldPoint& point = manifold.getContactPoint(touching.Point);
    _contacts.push_back({touching.Serials, first.GetCollider(), second.GetCollider(),
                         FromBullet(point.getPositionWorldOnB()), FromBullet(point.m_normalWorldOnB),
                         first.IsTrigger() || second.IsTrigger()});
  }
}

// Both lists are sorted, so one walk through the two finds them all. A handler may blank contacts, but no
// contact comes or goes while they are reported.
void Simulation::ReportMissing(const std::vector<Contact>& contacts, const std::vector<Contact>& others,
                               bool isEntry) const {
  auto other = others.begin();
  for (const Contact& contact : contacts) {
    while (other != others.end() && *other < contact) ++other;
    if (other == others.end() || contact < *other) Report(contact, isEntry);
  }
}

// A handler may switch either collider off. Both still hear of a contact that one of them has heard of.
void Simulation::Report(const Contact& contact, bool isEntry) const {
  if (!contact.First || !contact.Second) return;
  Collider &first = *contact.First, &second = *contact.Second;
  if (contact.IsTrigger) {
    const auto event = isEntry ? &Collider::OnTriggerEnter : &Collider::OnTriggerExit;
    (first.*event).Raise(second);
    (second.*event).Raise(first);
  } else if (isEntry) {
    first.OnCollisionEnter.Raise({second, contact.Point, contact.Normal});
    second.OnCollisionEnter.Raise({first, contact.Point, -contact.Normal});
  }
}

}  // namespace Engine
