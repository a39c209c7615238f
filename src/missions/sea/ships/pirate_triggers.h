#pragma once

#include "missions/sea/sea_fwd.h"

// The two triggers that a pirate carries on children of its own.
namespace Brinehold {

// Ramming, which hurts both ships.
class HitArea final : public Engine::Component {
 public:
  static constexpr int Damage = 10;

  explicit HitArea(Engine::Vec3 size) : _size(size) {}

 private:
  void Assemble() override;
  void OnTriggerEnter(Engine::Collider& other);

  Engine::Vec3 _size;
};

// Tells its pirate whether the player's ship is within range.
class TriggerArea final : public Engine::Component {
 public:
  explicit TriggerArea(float range) : _range(range) {}

 private:
  void Assemble() override;
  void Report(const Engine::Collider& other, bool isInRange);

  float _range;
};

}  // namespace Brinehold
