/*
 * Draws the cabin as one bar in three parts, with a count for each part below it and the taken and
 * total places beside it. Set keeps a pointer to the ship, which must stay valid as long as the
 * tile is updated, and UpdateStats reads every number from it again.
 */
#include "screens/crew/cabin_stats_tile.h"

#include <fmt/core.h>

#include "shell/kit/kit.h"
#include "state/model/ship.h"
#include "state/util/constants.h"

namespace Brinehold {
namespace {

constexpr auto CrewColor = Theme::Sea;
constexpr auto PassengerColor = Theme::Gold;
constexpr auto FreeColor = Theme::Paper;

constexpr float CabinIconSize = 104;
constexpr float BarHeight = 52;
constexpr float GrooveWidth = 6;
constexpr float GrooveRadius = 18;
// Serves both as the gap between the parts and as the width of the lines within one, so that
// places look equally spaced along the whole bar.
constexpr float PlaceGap = 4;
constexpr float SwatchSize = 30;
constexpr float SwatchRim = 3;

// The radius shrinks by the width of the groove, 18 - 6 = 12, so that the corners run parallel to
// those of the background.
Ref<Ui::Rect> BuildBar(Kit& ui, Engine::Color color) { return ui.Shape(color, GrooveRadius - GrooveWidth); }

Ref<Ui::Label> BuildLegend(Kit& ui, Engine::Color color, std::string_view word, std::string_view name) {
  Ref<Ui::Label> count;
  ui.Row([&] {
      ui.Shape({.Top = color, .Radius = Ui::FullyRound, .Border = SwatchRim, .BorderColor = Theme::Navy})
          .Size(SwatchSize);
      ui.Label(Style::Caption, word);
      count = ui.Label(Style::Body).Name(name);
    }).Gap(Theme::SmallGap);
  return count;
}

}  // namespace

void CabinStatsTile::Build(Kit& ui) {
  const auto bar = [&] {
    _crew.Bar = BuildBar(ui, CrewColor);
    _passengers.Bar = BuildBar(ui, PassengerColor);
    _free.Bar = BuildBar(ui, FreeColor);
  };
  const auto legend = [&] {
    _crew.CountText = BuildLegend(ui, CrewColor, "Crew", "CrewCapacityText");
    ui.Spacer();
    _passengers.CountText = BuildLegend(ui, PassengerColor, "Passengers", "PassengersCapacityText");
    ui.Spacer();
    _free.CountText = BuildLegend(ui, FreeColor, "Free", "FreeCapacityText");
  };
  ui.Card([&] {
    ui.Icon(Sprite{"stats/cabins"}, CabinIconSize).Tint(Theme::Gold);
    ui.Column([&] {
        ui.Row([&] {
            ui.Row(bar)
                .Grow()
                .Height(BarHeight)
                .Gap(PlaceGap)
                .Padding(GrooveWidth)
                .Align(Ui::Align::Stretch)
                .Background(Theme::Navy, GrooveRadius);
            _cabinCapacityText = ui.Label(Style::Heading).Name("CabinCapacityText");
          }).Gap(Theme::Gap);
        ui.Row(legend);
      })
        .Grow()
        .Gap(Theme::SmallGap);
  });
}

void CabinStatsTile::Set(const Ship& ship) {
  _ship = &ship;
  UpdateStats();
}

void CabinStatsTile::UpdateStats() {
  // Until Set has given a ship there is nothing to read.
  if (!_ship) return;
  _cabinCapacityText->SetText(fmt::format(Constants::ProgressSourceText, _ship->GetTotalTakenSpotsInCabin(),
                                          _ship->GetTotalCabinsCapacity()));
  ShowCount(_crew, _ship->GetCrewMembersCount());
  ShowCount(_passengers, _ship->GetPassengersCount());
  // A negative number of free places is shown as 0, which also hides that part of the bar.
  ShowCount(_free, std::max(_ship->GetFreeSpotsCount(), 0));
}

// A thin line parts each place from the next.
void CabinStatsTile::ShowCount(const Segment& segment, int count) {
  segment.CountText->SetText(std::to_string(count));
  segment.Bar->SetActive(count > 0);
  // The parts share the width in proportion to their counts: 3 crew, 2 passengers and 5 free
  // places take about three, two and five tenths of it.
  segment.Bar->SetGrow(static_cast<float>(count));

  // The children are copied into a vector first, so that destroying them cannot disturb the loop.
  // Without this step the old lines would pile up with each update.
  for (Ui::Rect* line : std::vector{segment.Bar->Children()}) Engine::Destroy(line->GetObject());
  // A count of 4 gets lines at 0.25, 0.5 and 0.75 of the part's width; a count of 1 or 0 gets
  // none.
  for (int place = 1; place < count; ++place) {
    const float share = static_cast<float>(place) / static_cast<float>(count);
    Kit{*segment.Bar}.Shape(Theme::Navy).Anchors({share, 0}, {share, 1}).Width(PlaceGap);
  }
}

}  // namespace Brinehold
