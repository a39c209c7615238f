#pragma once

#include "engine/scene/component.h"

// The bay's dealings in quests. A popup is not opened if the `bay` has gone by then.
namespace Brinehold::BayQuests {

// With nothing on offer, these two open nothing.
void ShowQuests(Engine::Component& bay);
void ShowDeliverGoodsQuests(Engine::Component& bay);
// Those who wanted to be taken to the bay, if there are any.
void ShowArrivedPassengers(Engine::Component& bay);

}  // namespace Brinehold::BayQuests
