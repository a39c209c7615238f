#pragma once

#include "shell/kit/tile_list.h"

namespace Brinehold {

class SampleOffer;

// A merchant's window with a few of the catalogue's goods, none of them for sale.
class SampleMerchant final : public Engine::Component {
 public:
  void Build(Kit& ui);

 private:
  void BuildQuantities(Kit& ui);
  void ShowShop();
  void ShowRequests();

  Ref<Engine::Object> _quantities;
  TileList<SampleOffer> _offers;
};

}  // namespace Brinehold
