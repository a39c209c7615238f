/*
 * Puts the caller's contents on a world canvas pivoted at its bottom edge, 70 interface units to
 * the metre.
 */
#include "missions/land/views/world_label.h"

#include "shell/kit/kit.h"
#include "state/util/billboard.h"

namespace Brinehold {
namespace {

constexpr float MetresPerUnit = 1.0f / 70;

}  // namespace

void BuildWorldLabel(Kit& ui, const Engine::Action& contents) {
  ui.WorldCanvas(MetresPerUnit, contents).Pivot(Ui::Anchor::Bottom).Untouchable().With<MoveableBillboard>();
}

}  // namespace Brinehold
