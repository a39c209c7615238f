#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "state/model/reward.h"

namespace Brinehold {

// Rewards earned while driving, which wait to be shown until the car stops. They may have to be paid
// before that, or halfway through being shown, because the app can end at any pause. So each carries a
// ticket, and whichever way comes first, a ticket is paid once.
class StoredRewards {
 public:
  using Payer = std::function<void(const Reward&)>;

  explicit StoredRewards(Payer pay) : _pay(std::move(pay)) {}

  bool IsEmpty() const { return _entries.empty(); }
  // Paid or not, with rewards of one kind added up.
  std::vector<Reward> GetAll() const;

  void Store(const Reward& reward);
  // Pays whatever is still due on that ticket.
  void Settle(uint32_t ticket);
  void SettleAll();
  // Settles, then forgets them all.
  void Clear();

 private:
  struct Entry {
    Reward Total;
    uint32_t PaidAmount = 0;
  };

  Payer _pay;
  std::vector<Entry> _entries;
  uint32_t _lastTicket = 0;
};

}  // namespace Brinehold
