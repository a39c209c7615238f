/*
 * Extends the default brain with weighted scores that choose where to stand and whom to strike,
 * each weight ranking its concern against the others.
 */
#include "missions/land/units/fighter_brain.h"

#include "missions/grid/ai/cell_evaluators.h"
#include "missions/grid/ai/unit_evaluators.h"
#include "missions/grid/units/unit_defaults.h"
#include "missions/land/units/advance_cell_evaluator.h"

namespace Brinehold {
namespace {

// Beside the default brain's damage, which weighs 1. Each outweighs all that follow it.
constexpr float ReachWeight = 4;
constexpr float AdvanceWeight = 1;
// This is 0.02 * 0.6 = 0.012, and company adds 0.004: together 0.016, still under the 0.02 of one
// step of advance, as long as neither score exceeds 1 in size.
constexpr float DangerWeight = AdvanceCellEvaluator::StepValue * 0.6f;
constexpr float CompanyWeight = AdvanceCellEvaluator::StepValue * 0.2f;

constexpr float WoundsWeight = 1.5f;

}  // namespace

void AddFighterBrain(Engine::Object& unit) {
  using namespace Hexmarch;
  Engine::Object& brain = AddDefaultBrain(unit);
  auto& reach = brain.Add<DistanceCellEvaluator>();
  reach.maxTurnsToGetThere = 1;
  reach.Weight = ReachWeight;
  brain.Add<AdvanceCellEvaluator>().Weight = AdvanceWeight;
  brain.Add<DamageRecievedCellEvaluator>().Weight = DangerWeight;
  brain.Add<AlliesNerbyEvaluator>().Weight = CompanyWeight;
  brain.Add<HPUnitEvaluator>().Weight = WoundsWeight;
}

}  // namespace Brinehold
