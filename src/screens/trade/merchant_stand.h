#pragma once

#include <memory>
#include <string>
#include <vector>

#include "state/model/cargo_item_data.h"
#include "state/util/ordered_map.h"
#include "state/util/time_span.h"

namespace Brinehold {

// A place with a merchant: the bay, an island or an anchor.
class IMerchantStand {
 public:
  virtual ~IMerchantStand() = default;

  // What is for sale; may be empty. The quantity that the player chooses is written into the offer.
  virtual std::vector<std::shared_ptr<CargoItemData>> ShopItems() = 0;
  // The pieces wanted, by item id; 0 for a request that has been filled.
  virtual OrderedMap<std::string, int> RequestItems() = 0;
  virtual void OnRequestCompleted(const std::string& itemId) = 0;
  // Until the requests are renewed.
  virtual TimeSpan GetTimeToRefresh() = 0;
};

}  // namespace Brinehold
