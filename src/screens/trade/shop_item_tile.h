#pragma once

namespace Brinehold {

// A card in a list of goods whose quantity the buttons above the list choose.
class IShopItemTile {
 public:
  virtual ~IShopItemTile() = default;

  // A negative quantity means as many as possible.
  virtual void SetCurrentItemQuantity(int quantity) = 0;
};

}  // namespace Brinehold
