/*
 * Grants rewards in list order; the advancing counter keeps any from being granted twice.
 */
#include "shell/rewards/owed_rewards.h"

#include "state/services/game_services_manager.h"

namespace Brinehold {

void OwedRewards::CollectFirst(size_t count) {
  while (_collected < count) GameServicesManager::Instance().CollectReward(_rewards.at(_collected++));
}

}  // namespace Brinehold
