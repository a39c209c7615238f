#pragma once

#include <string_view>

#include "shell/kit/kit_fwd.h"
#include "shell/kit/tile_list.h"
#include "state/data/crew_member_preset.h"

namespace Brinehold {

class Ship;

// A sailor's portrait, or the empty place for one, as a button.
class CrewMemberTile final : public Engine::Component {
 public:
  static constexpr float Size = 156;

  void Build(Kit& ui);

  // Without an action, a tap leads to the hiring of that role.
  void Set(const CrewMemberPreset& member, const Ship& currentShip, Engine::Action action = {});
  void SetNull(CrewMemberType type, const Ship& ship);
  // Markup under the picture. There is none until this is called.
  void SetCaption(std::string_view text);
  // A price under the picture, in red while the gold does not cover it.
  void SetPrice(int64_t gold);
  void SetSelected(bool isSelected);

  // Sailors of one kind in one list are told apart by their names: the first takes the id, the next ones
  // "jory_quickfoot_2", "jory_quickfoot_3" and so on.
  static void NameApart(const TileList<CrewMemberTile>& tiles);

 private:
  void Assign(CrewMemberType type, const Ship& ship, Engine::Action action);
  void ButtonClick();

  Ref<PushButton> _button;
  Ref<FramedPicture> _avatar;
  Ref<Engine::Object> _plus;
  Ref<Ui::Label> _text;
  CrewMemberType _crewMemberType = CrewMemberType::Medic;
  Engine::Action _onClickAction;
  const Ship* _ship = nullptr;
};

}  // namespace Brinehold
