/*
 * Draws a ringed badge around a short text and hides it for counts of zero or less.
 */
#include "shell/kit/count_badge.h"

#include "shell/kit/kit.h"

namespace Brinehold {
namespace {

constexpr float Diameter = 58;
constexpr float RingWidth = 5;
constexpr float SidePadding = 14;
constexpr int LargestCount = 99;

}  // namespace

void CountBadge::Build(Kit& ui) {
  // A single character leaves the badge as wide as it is high, a circle; longer text widens it
  // into a pill.
  ui.Stack([&] { _count = ui.Label(Style::HudSmall, "!"); })
      .Padding(SidePadding, 0)
      .MinWidth(Diameter)
      .Height(Diameter)
      .Background(
          {.Top = Theme::Coral, .Radius = Ui::FullyRound, .Border = RingWidth, .BorderColor = Theme::White});
  _count->SetOutlineColor(Theme::ShadesOf(Tone::Coral).Lip);
}

void CountBadge::SetCount(int count) {
  SetActive(count > 0);
  // A count of 99 reads "99", and 100 or more reads "99+".
  _count->SetText(std::to_string(std::min(count, LargestCount)) + (count > LargestCount ? "+" : ""));
}

}  // namespace Brinehold
