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

constexpr struct {
  const char* Name;
  Color Value;
} Paints[] = {
    {"Red", {1, 0, 0, 1}},           {"Green", {0, 1, 0, 1}},
    {"Blue", {0, 0, 1, 1}},          {"Yellow", {1, 235 * ColorStep, 4 * ColorStep, 1}},
    {"Cyan", {0, 1, 1, 1}},          {"Magenta", {1, 0, 1, 1}},
    {"Black", {0, 0, 0, 1}},         {"White", {1, 1, 1, 1}},
    {"Gray", {0.5f, 0.5f, 0.5f, 1}}, {"Brown", Constants::Brown},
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
