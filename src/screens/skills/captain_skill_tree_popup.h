#pragma once

#include "screens/skills/skill_trait_ui_view.h"
#include "shell/kit/tile_list.h"
#include "shell/popups/popup.h"

namespace Brinehold {

// The captain's nine skills, and the points that are left to spend on them.
class CaptainSkillTreePopup final : public Popup {
 public:
  static constexpr PopupType Type = PopupType::CaptainSkillTree;

  CaptainSkillTreePopup() : Popup(Type) {}
  void Build(Kit& ui);
  void ShowPopup();

 private:
  void RefreshSkillPointsText();

  Ref<IconText> _skillPointsText;
  TileList<SkillTraitUIView> _skillTraitUIViews;
  Ref<SkillUpgradeUIView> _skillUpgradeUIView;
};

}  // namespace Brinehold
