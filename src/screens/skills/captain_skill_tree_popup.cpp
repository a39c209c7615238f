/*
 * Builds the window that lists the captain's skill traits and shows the skill points left to
 * spend. One upgrade panel is built here and handed to each trait tile, which passes it on to its
 * skills, so a tap on any skill opens the same panel. Build has to run before ShowPopup, which
 * fills the tiles and starts following the crew's points.
 */
#include "screens/skills/captain_skill_tree_popup.h"

#include <fmt/core.h>

#include "screens/services.h"
#include "screens/skills/skill_looks.h"
#include "screens/skills/skill_upgrade_ui_view.h"
#include "shell/kit/kit.h"
#include "state/util/constants.h"

namespace Brinehold {

void CaptainSkillTreePopup::Build(Kit& ui) {
  BuildWindow(ui, "Captain's Skills", [&] {
    ui.Row([&] {
        ui.Label(Style::Body,
                 fmt::format("Each level brings {} skill points.", Constants::CrewSkillPointsPerLevel))
            .Grow();
        _skillPointsText = ui.Chip(Sprite{SkillPointIcon}).Name("SkillPointsText");
      }).Gap(Theme::Gap);
    _skillTraitUIViews = ui.List({});
  });
  // Built outside the window's content, so that the panel is not laid out among the trait tiles.
  _skillUpgradeUIView = ui.View<SkillUpgradeUIView>();
}

void CaptainSkillTreePopup::ShowPopup() {
  _skillTraitUIViews.Show(Enums::GetEnumValues<CaptainSkillTrait>(),
                          [this](SkillTraitUIView& view, CaptainSkillTrait trait) {
                            view.SetupSkillTraitUIView(trait, *_skillUpgradeUIView);
                          });
  Crews().OnSkillPointsChanged.Subscribe(*this, &CaptainSkillTreePopup::RefreshSkillPointsText);
  // The event tells of changes only, so the first value is written by hand.
  RefreshSkillPointsText();
}

void CaptainSkillTreePopup::RefreshSkillPointsText() {
  _skillPointsText->SetText(std::to_string(Crews().GetCrew().AvailableSkillPoints()));
}

}  // namespace Brinehold
