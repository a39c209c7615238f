#pragma once

#include "engine/physics/collider.h"
#include "missions/sea/sea_fwd.h"

namespace Brinehold {

// The ship, if it is of that kind, whose hull or ram this collider is. Those sit on children of the ship. A
// pirate's range trigger is no part of it.
template <typename Ship>
Ref<Ship> ShipOf(const Engine::Collider& collider) {
  const Engine::Object& part = collider.GetObject();
  if (!part.Parent() || part.Tag() == SeaBattleTags::TriggerArea) return {};
  return part.Parent()->Get<Ship>();
}

template <typename Shape, typename... Measures>
Engine::Collider& AddTrigger(Engine::Object& object, Measures... measures) {
  Engine::Collider& trigger = object.Add<Shape>(measures...);
  trigger.IsTrigger = true;
  return trigger;
}

}  // namespace Brinehold
