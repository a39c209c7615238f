#pragma once

#include <string>

#include "state/util/date_time.h"
#include "state/util/ordered_map.h"

namespace Brinehold {

// The plantation and village goods that one merchant wants. They are drawn anew only when a place is
// made or restored, so they never change under the player's eyes.
class MerchantRequestList {
 public:
  using Amounts = OrderedMap<std::string, int>;  // By item id. A fulfilled request stays, with 0.

  MerchantRequestList() { Draw(); }
  // Keeps the saved requests unless they are due; an item that has left the catalogue is dropped.
  MerchantRequestList(const Amounts& savedAmounts, DateTime savedRefreshDateTime);

  const Amounts& GetAmounts() const { return _amounts; }
  DateTime RefreshDateTime() const { return _refreshDateTime; }
  void Complete(const std::string& itemId) { _amounts[itemId] = 0; }

 private:
  void Draw();

  Amounts _amounts;
  DateTime _refreshDateTime;
};

}  // namespace Brinehold
