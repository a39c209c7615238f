/*
 * Fills a small window with a title and three stat tiles, each an icon over a number over a word.
 * Build keeps the number labels, and ShowTooltip writes a sailor's values into them before it
 * hands the position and canvas to the base class.
 */
#include "screens/crew/crew_member_stats_tooltip.h"

#include "shell/kit/kit.h"
#include "state/util/text_extensions.h"

namespace Brinehold {
namespace {

constexpr float StatIconSize = 80;

// Returns the label of the value.
Ref<Ui::Label> BuildStatTile(Kit& ui, const char* icon, const std::string& word) {
  // The label is made inside the column's callback but wanted outside it, so it is held here. The
  // word serves twice: "Health" is the caption, and "HealthText" names the number.
  Ref<Ui::Label> value;
  ui.Column([&] {
      ui.Icon(Sprite{icon}, StatIconSize);
      value = ui.Label(Style::Hud).Name(word + "Text");
      ui.Label(Style::HudSmall, word).Tint(Theme::Paper);
    }).Align(Ui::Align::Center);
  return value;
}

}  // namespace

void CrewMemberStatsTooltip::Build(Kit& ui) {
  BuildWindow(ui, [&] {
    _titleText = ui.Label(Style::Hud).Name("TitleText").Tint(Theme::Gold);
    ui.Row([&] {
        _healthText = BuildStatTile(ui, "icons/health", "Health");
        _attackText = BuildStatTile(ui, "icons/swords", "Attack");
        _defenceText = BuildStatTile(ui, "stats/defense", "Defence");
      })
        .Gap(2 * Theme::Gap)
        .Justify(Ui::Align::Center);
  });
}

void CrewMemberStatsTooltip::ShowTooltip(CharacterClassType characterClassType,
                                         const CrewMemberStats& crewMemberStats, Engine::Vec3 position,
                                         Ui::Rect& canvas) {
  _titleText->SetText(TextExtensions::ToUpper(Enums::GetPrettyEnumName(characterClassType)));
  _healthText->SetText(std::to_string(crewMemberStats.health));
  _attackText->SetText(std::to_string(crewMemberStats.strength));
  _defenceText->SetText(std::to_string(crewMemberStats.defenceFactor));
  // The method above hides the base one of the same name, hence the qualified call.
  BaseTooltip::ShowTooltip(position, canvas);
}

}  // namespace Brinehold
