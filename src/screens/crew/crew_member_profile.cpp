/*
 * Lays out a portrait beside a column of three labels in Build and fills them from a preset in
 * Show, so Build has to run first. The name is passed apart from the preset, which lets a caller
 * head the card with other words than crewName.
 */
#include "screens/crew/crew_member_profile.h"

#include "screens/crew/crew_looks.h"
#include "shell/kit/kit.h"

namespace Brinehold {
namespace {

constexpr float AvatarSize = 220;
constexpr float StatsFontSize = 32;

}  // namespace

void CrewMemberProfile::Build(Kit& ui) {
  ui.Row([&] {
      _avatarContainer = ui.Stack([&] { _avatarImage = ui.Portrait(AvatarSize); });
      ui.Column([&] {
          _crewNameText = ui.Label(Style::Heading).Name("CrewNameText");
          _descriptionText = ui.Label(Style::Caption);
          _statsText = ui.Label(Style::Body).Tint(Theme::AsInk(Theme::Sea));
        })
          .Gap(Theme::SmallGap / 2)
          .Grow();
    }).Gap(Theme::Gap);
  // Applied once the label exists, over the size that its style gives it.
  _statsText->SetFontSize(StatsFontSize);
}

void CrewMemberProfile::Show(const CrewMemberPreset& preset, std::string_view name) {
  _avatarImage->Show(preset.avatar, GetFrameRarity(preset));
  _crewNameText->SetText(name);
  _descriptionText->SetText(preset.description);
  _statsText->SetText(GetDescriptionForRoleStatistic(preset.crewMemeberType, preset.primaryStatValue));
}

}  // namespace Brinehold
