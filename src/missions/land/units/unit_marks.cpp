/*
 * Builds one highlighter for each look and hands them to the grid's aggregator, which applies them
 * as a unit's state changes. All of them share the same figure and ring.
 */
#include "missions/land/units/unit_marks.h"

#include "engine/scene/world.h"
#include "missions/land/board/mark_shapes.h"
#include "shell/kit/theme.h"

namespace Brinehold {
namespace {

using namespace Engine;

// The defaults are the plain look, so each mark names only what differs from it.
struct Look {
  Color Ring = Colors::Clear;
  Sprite Sign{};  // On a disc of the ring's colour.
  Color Body = Colors::White;
  bool IsPointedAt = false;
};

class LookHighlighter final : public Hexmarch::UnitHighlighter {
 public:
  LookHighlighter(Look look, UnitFigure& figure, MeshRenderer& ring)
      : _look(std::move(look)), _figure(figure), _ring(ring) {}

  // Sets all four parts each time, so nothing of the previous look remains. The units passed in
  // don't matter, as the figure and ring are fixed at construction.
  void Apply(Hexmarch::Unit&, Hexmarch::Unit*) override {
    _ring->Tint = _look.Ring;
    _figure->SetTint(_look.Body);
    _figure->Tag().ShowSign(_look.Sign, _look.Ring);
    _figure->Tag().ShowPointer(_look.IsPointedAt);
  }

 private:
  Look _look;
  Ref<UnitFigure> _figure;
  Ref<MeshRenderer> _ring;
};

}  // namespace

void AddUnitMarks(BaseUnit& unit, UnitFigure& figure, Object& highlighter, bool isPlayers) {
  MeshRenderer& ring = World::Get<MarkShapes>().AddRing(highlighter);
  Object& object = unit.GetObject();
  auto& looks = object.Add<Hexmarch::UnitHighlighterAggregator>();
  const auto as = [&](Look look) {
    return Hexmarch::UnitHighlighterAggregator::Highlighters{
        object.Add<LookHighlighter>(std::move(look), figure, ring)};
  };
  // An empty look clears the ring, the sign and the pointer and turns the body white again.
  looks.UnMarkFn = looks.MarkAsDestroyedFn = as({});
  looks.MarkAsFriendlyFn = as({isPlayers ? Theme::Sea : Theme::Coral});
  looks.MarkAsSelectedFn = as({.Ring = Theme::Gold, .IsPointedAt = true});
  looks.MarkAsReachableEnemyFn = as({Theme::Coral, Sprite{"icons/swords"}});
  // Only the body is greyed; the ring goes clear by default.
  looks.MarkAsFinishedFn = as({.Body = Theme::Disabled});
  unit.UnitHighlighterAggregator = looks;
}

}  // namespace Brinehold
