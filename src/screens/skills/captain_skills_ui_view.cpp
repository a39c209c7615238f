/*
 * Shows a button with a badge of unspent skill points, and opens the skill tree when it is tapped.
 * Build makes both parts, Start subscribes to the crew's points, and Setup rewrites the badge on
 * each change.
 */
#include "screens/skills/captain_skills_ui_view.h"

#include "screens/services.h"
#include "screens/skills/captain_skill_tree_popup.h"
#include "shell/popups/popup_manager.h"

namespace Brinehold {

void CaptainSkillsUIView::Build(Kit& ui) {
  ui.IconButton(Sprite{"icons/pirate"}, Tone::Wood, Theme::ButtonHeight)
      .Name("SkillsButton")
      .OnClick(*this, &CaptainSkillsUIView::ShowCaptainSkills);
  _skillPointsAmount = ui.Badge().Name("SkillPointsAmountText");
}

void CaptainSkillsUIView::Start() {
  Crews().OnSkillPointsChanged.Subscribe(*this, &CaptainSkillsUIView::Setup);
  // Fills the badge at once, without waiting for the first change of points.
  Setup();
}

void CaptainSkillsUIView::Setup() { _skillPointsAmount->SetCount(Crews().GetCrew().AvailableSkillPoints()); }

void CaptainSkillsUIView::ShowCaptainSkills() {
  PopupManager::Show<CaptainSkillTreePopup>(*this, &CaptainSkillTreePopup::ShowPopup);
}

}  // namespace Brinehold
