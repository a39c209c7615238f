/*
 * Declares a tooltip that keeps one label for the class title and one for each of three stats, so
 * that a single window can serve sailor after sailor.
 */
#pragma once

#include "shell/tooltips/base_tooltip.h"
#include "state/data/crew_member_preset.h"

namespace Brinehold {

// How a seeker fights on land.
class CrewMemberStatsTooltip final : public BaseTooltip {
 public:
  void Build(Kit& ui);
  void ShowTooltip(CharacterClassType characterClassType, const CrewMemberStats& crewMemberStats,
                   Engine::Vec3 position, Ui::Rect& canvas);

 private:
  Ref<Ui::Label> _titleText;
  Ref<Ui::Label> _healthText;
  Ref<Ui::Label> _attackText;
  Ref<Ui::Label> _defenceText;
};

}  // namespace Brinehold
