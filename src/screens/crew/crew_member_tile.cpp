/*
 * Draws one place in the crew as a button with two faces: a sailor's portrait, or a faint role
 * icon with a plus. Set and SetNull switch between them on the same objects, and both go through
 * Assign, which stores what ButtonClick needs later. One of the two has to run before the first
 * tap, since the ship pointer starts null. The ship is not owned and has to outlive the tile's use
 * of it.
 */
#include "screens/crew/crew_member_tile.h"

#include <fmt/core.h>

#include <map>

#include "screens/cost_text.h"
#include "screens/crew/crew_hire_popup.h"
#include "screens/crew/crew_looks.h"
#include "screens/services.h"
#include "shell/kit/kit.h"
#include "state/model/price.h"

namespace Brinehold {
namespace {

constexpr float PortraitSize = 132;
constexpr float PlusSize = 60;
constexpr float PlusRim = 4;
constexpr float PlusMarkSize = 34;
constexpr Engine::Vec2 PlusOffset{12, 12};
constexpr float EmptyIconAlpha = 0.6f;

}  // namespace

void CrewMemberTile::Build(Kit& ui) {
  ui.Column([&] {
    _button = ui.IconButton({}, Tone::Wood, Size)
                  .AlignSelf(Ui::Align::Center)
                  .OnClick(*this, &CrewMemberTile::ButtonClick);
    _text = ui.Label(Style::Caption).Hidden();
  });
  _text->SetAlignment(Engine::Text::Alignment::Center);
  _button->Icon().SetColor(Theme::White.WithAlpha(EmptyIconAlpha));

  // A second kit builds inside the button, so the portrait and the plus belong to its face.
  Kit face{_button->Face()};
  _avatar = face.Portrait(PortraitSize);
  _plus =
      face.Stack([&] { face.Icon(Sprite{"shapes/plus"}, PlusMarkSize); })
          .Name("Plus")
          .Size(PlusSize)
          .Anchor(Ui::Anchor::TopRight, PlusOffset)
          .Background(
              {.Top = Theme::Go, .Radius = Ui::FullyRound, .Border = PlusRim, .BorderColor = Theme::White});
}

void CrewMemberTile::Set(const CrewMemberPreset& member, const Ship& currentShip, Engine::Action action) {
  Assign(member.crewMemeberType, currentShip, std::move(action));
  _button->GetObject().SetName(member.crewMemberId);
  // Clears the role icon that an earlier SetNull may have left on the same button.
  _button->SetIcon({});
  _avatar->Show(member.avatar, GetFrameRarity(member));
  _avatar->SetActive(true);
  _plus->SetActive(false);
}

void CrewMemberTile::SetNull(CrewMemberType type, const Ship& ship) {
  Assign(type, ship, {});
  _button->GetObject().SetName("Empty" + Enums::GetEnumName(type));
  _button->SetIcon(GetRoleIcon(type));
  _avatar->SetActive(false);
  _plus->SetActive(true);
}

void CrewMemberTile::Assign(CrewMemberType type, const Ship& ship, Engine::Action action) {
  _crewMemberType = type;
  _ship = &ship;
  _onClickAction = std::move(action);
}

void CrewMemberTile::SetCaption(std::string_view text) {
  _text->SetText(text);
  _text->SetActive(true);
}

void CrewMemberTile::SetPrice(int64_t gold) {
  // The caption goes in first, because the next call reads its text back from the label.
  SetCaption(Price{static_cast<uint32_t>(gold)}.ToString());
  ShowCostOnPaper(*_text, _text->GetText(), HasGold(gold), Theme::MutedInk);
}

void CrewMemberTile::SetSelected(bool isSelected) { _button->SetTone(isSelected ? Tone::Gold : Tone::Wood); }

void CrewMemberTile::NameApart(const TileList<CrewMemberTile>& tiles) {
  std::map<std::string, int, std::less<>> seen;
  for (const auto& tile : tiles) {
    Engine::Object& button = tile->_button->GetObject();
    // Names have to be fresh from Set or SetNull here: a button still called "x_2" would be
    // counted as a kind of its own.
    const int copy = ++seen[button.Name()];
    if (copy > 1) button.SetName(fmt::format("{}_{}", button.Name(), copy));
  }
}

void CrewMemberTile::ButtonClick() {
  if (_onClickAction) {
    _onClickAction();
  } else {
    CrewHirePopup::Open(*this, _crewMemberType, *_ship);
  }
}

}  // namespace Brinehold
