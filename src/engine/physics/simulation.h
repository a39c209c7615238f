#pragma once

#include <map>
#include <memory>

#include "engine/physics/physics.h"
#include "engine/scene/system.h"

class btPersistentManifold;

namespace Engine {

class Body;

// The colliders of a world, in Bullet. The game goes through "engine/physics/physics.h".
class Simulation : public System {
 public:
  Simulation();
  ~Simulation() override;

  void Add(Collider& collider);
  // The body rests until the collider comes back or is destroyed.
  void Remove(Collider& collider);
  void Forget(Collider& collider);
  void IgnoreLayers(int first, int second, bool ignore);
  // A Rigidbody or a collider came, or a Rigidbody went: the bodies look again for what drives them.
  void NoticeDrivers() { ++_driversVersion; }
  std::vector<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers);
  std::vector<Ref<Collider>> Overlap(Vec3 center, float radius, LayerMask layers);

 private:
  struct Bullet;
  struct Contact {
    std::pair<uint64_t, uint64_t> Serials;
    Ref<Collider> First, Second;
    Vec3 Point, Normal;  // The normal points away from the second.
    bool IsTrigger;

    bool operator<(const Contact& other) const { return Serials < other.Serials; }
  };
  // A pair found touching at a step, and the first of its points that does.
  struct Touching {
    std::pair<uint64_t, uint64_t> Serials;
    const btPersistentManifold* Manifold;
    int Point;

    bool operator<(const Touching& other) const { return Serials < other.Serials; }
  };

  Order GetOrder() const override { return Order::Physics; }
  void BeginFrame() override;
  void FixedStep() override;
  void Update() override;

  // Those that a query of other layers could not find may wait for the next step or query.
  void FollowObjects(LayerMask layers = AllLayers);
  void GatherContacts();
  // Reports each of the contacts that the others lack, in order.
  void ReportMissing(const std::vector<Contact>& contacts, const std::vector<Contact>& others,
                     bool isEntry) const;
  void Report(const Contact& contact, bool isEntry) const;

  std::unique_ptr<Bullet> _bullet;
  std::vector<std::unique_ptr<Body>> _bodies;  // By serial, so that a replay reports in the same order.
  // Of colliders switched off, which are often switched on again: a reused cannon ball, a hidden effect.
  std::vector<std::unique_ptr<Body>> _resting;
  std::vector<Contact> _contacts, _formerContacts;
  std::vector<Touching> _touching;
  uint64_t _nextSerial = 0, _driversVersion = 0;
  float _secondsSinceStep = 0;
};

}  // namespace Engine
