/*
 * Build lays a tinted fill and a caption over a dark pill, and the setters then change those two,
 * so Build must run first.
 */
#include "shell/kit/progress_bar.h"

#include "shell/kit/kit.h"

namespace Brinehold {
namespace {

constexpr float Height = 50;
constexpr float GrooveWidth = 7;
constexpr auto Underside = Engine::Color::Hex(0xD2D2D2);  // Multiplies the bar's colour.

}  // namespace

void ProgressBar::Build(Kit& ui) {
  ui.Self().Height(Height).Background(Theme::Navy, Ui::FullyRound);
  // The groove leaves a fill of 50 - 14 = 36 in height.
  _fill =
      ui.Shape(Ui::ShapeStyle{.Bottom = Underside, .Radius = Ui::FullyRound}).Tint(_color).Fill(GrooveWidth);
  _caption = ui.Label(Style::HudSmall).Fill();
  SetValue(0);
}

void ProgressBar::SetValue(float share) { _fill->SetFillAmount(share); }

void ProgressBar::SetText(std::string_view markup) { _caption->SetText(markup); }

}  // namespace Brinehold
