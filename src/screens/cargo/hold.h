#pragma once

namespace Brinehold {

class Cargo;
class ShipService;

// Short ways to the player's hold, for the screens that trade in goods.
namespace Hold {

ShipService& Service();
const Cargo& Contents();

void ShowCargoFullNotice();

}  // namespace Hold

}  // namespace Brinehold
