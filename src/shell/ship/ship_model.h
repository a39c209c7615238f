#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "shell/ship/ship_on_water.h"

namespace Brinehold {

// The player's ship in the colour of its hull, as a child of this object and on its layer. It follows
// every change of ship and of colour.
class ShipModel final : public Engine::Component {
 public:
  // With no swell it lies still.
  explicit ShipModel(std::optional<Swell> swell = Swell{}) : _swell(swell) {}

  // Shows that ship of the catalogue from now on, whichever the player sails.
  void Show(std::string shipId);
  // The model's root, with its renderer and its sockets. It is there at once, and replaced with the ship.
  Engine::Object& Model() const { return *_model; }

  Engine::Event<> OnModelChanged;

 private:
  void Assemble() override;
  void Refresh();

  std::optional<Swell> _swell;
  std::optional<std::string> _chosenShipId;
  std::string _shownShipId;
  Engine::Ref<Engine::Object> _model;
};

}  // namespace Brinehold
