#pragma once

#include <string_view>

#include "engine/core/event.h"

namespace Brinehold {

// What happens when the player comes to a place that quests can lead to.
namespace Arrival {

void CountForQuests(std::string_view destinationId);
// Opens the popup for the passengers who have got where they wanted, if there are any.
void LandPassengers(const Engine::Owner& place, std::string_view destinationId);

}  // namespace Arrival

}  // namespace Brinehold
