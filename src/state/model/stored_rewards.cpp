/*
 * Adds up rewards of one kind under one ticket and pays what is still owed on a ticket through the
 * callback given at construction. Store may raise a total after it was paid, and the next Settle
 * then pays only the difference.
 */
#include "state/model/stored_rewards.h"

#include <algorithm>

namespace Brinehold {

std::vector<Reward> StoredRewards::GetAll() const {
  std::vector<Reward> rewards;
  for (const Entry& entry : _entries) rewards.push_back(entry.Total);
  return rewards;
}

void StoredRewards::Store(const Reward& reward) {
  const auto like = std::find_if(_entries.begin(), _entries.end(),
                                 [&](const Entry& entry) { return entry.Total.IsSameReward(reward); });
  if (like != _entries.end()) {
    like->Total.Add(reward.RewardAmount());
  } else {
    _entries.push_back({reward});
    _entries.back().Total.SetStoreTicket(++_lastTicket);
  }
}

void StoredRewards::Settle(uint32_t ticket) {
  const auto entry = std::find_if(_entries.begin(), _entries.end(),
                                  [&](const Entry& each) { return each.Total.StoreTicket() == ticket; });
  if (entry == _entries.end()) return;
  const Reward& total = entry->Total;
  // The paid amount is raised before the callback runs, so a second call for the same ticket finds
  // nothing due. With 30 already paid of a total of 50, 20 is paid now.
  const uint32_t due = total.RewardAmount() - std::exchange(entry->PaidAmount, total.RewardAmount());
  if (due == 0) return;
  _pay(total.GetItemPreset() ? Reward(*total.GetItemPreset(), due) : Reward(total.GetRewardType(), due));
}

void StoredRewards::SettleAll() {
  for (const Reward& reward : GetAll()) Settle(*reward.StoreTicket());
}

void StoredRewards::Clear() {
  SettleAll();
  _entries.clear();
}

}  // namespace Brinehold
