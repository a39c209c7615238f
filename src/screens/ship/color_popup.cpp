#include "screens/ship/color_popup.h"

#include <cmath>

#include "screens/services.h"
#include "shell/kit/kit.h"
#include "state/util/constants.h"
#include "state/util/helper_extensions.h"

namespace Brinehold {
namespace {

using Engine::Color;

constexpr int Columns = 5;
constexpr float SwatchSize = 156;
constexpr float ColorStep = 1.0f / 255;  // A colour is saved with one byte to a channel.

// The ten paints of a shipwright's yard, in the warm tones of the rest of the game: bright primaries would
// look like plastic on a wooden hull. Only brown is the hull's own colour before it is painted.
constexpr struct {
  const char* Name;
  Color Value;
} Paints[] = {
    {"Red", Color::Hex(0xB5412E)},    {"Green", Color::Hex(0x3F8A4B)}, {"Blue", Color::Hex(0x2D5C86)},
    {"Yellow", Color::Hex(0xE2A634)}, {"Cyan", Color::Hex(0x2A97A3)},  {"Magenta", Color::Hex(0x8C4670)},
    {"Black", Color::Hex(0x2B2118)},  {"White", Color::Hex(0xF1E4C6)}, {"Gray", Color::Hex(0x8A8275)},
    {"Brown", Constants::Brown},
};

bool IsOnTheHull(Color paint) {
  const Color hull = HelperExtensions::ToColor(Ships().GetShip().ShipBodyColor(), Constants::Brown);
  return std::max({std::abs(paint.R - hull.R), std::abs(paint.G - hull.G), std::abs(paint.B - hull.B)}) <=
         ColorStep;
}

}  // namespace

void ColorPopup::Build(Kit& ui) {
  BuildWindow(ui, "Select Color:", [&] {
    ui.Label(Style::Message, "A fresh coat for the hull, free of charge.");
    _content =
        ui.Grid(Columns).Gap(Theme::SmallGap).Padding(Theme::Gap).Background(Theme::Card, Theme::Radius);
  });
}

void ColorPopup::InitColorButtons() {
  Kit ui{*_content};
  for (const auto& paint : Paints) {
    const Sprite mark = IsOnTheHull(paint.Value) ? Sprite{"shapes/check"} : Sprite{};
    ui.IconButton(mark, Tone::Wood, SwatchSize)
        .Name(std::string{paint.Name} + "Button")
        .OnClick(*this, [this, color = paint.Value] { OnColorButtonClick(color); })
        ->SetShades(Theme::ShadesOf(paint.Value));
  }
}

void ColorPopup::OnColorButtonClick(Color color) {
  Ships().SaveBodyColor(color);
  Close();
}

}  // namespace Brinehold
