#include "screens/quests/reward_ui.h"

#include "shell/kit/kit.h"
#include "state/model/reward.h"

namespace Brinehold {
namespace {

// Small enough to leave the largest sum that a quest pays, "+3 480", its room.
constexpr float IconSize = 48;
constexpr float FontSize = 34;
constexpr Ui::Insets Padding{4, 4, 8, 4};

}  // namespace

void RewardUI::Build(Kit& ui) {
  ui.Row([&] {
      _rewardIcon = ui.Icon({}, IconSize);
      _rewardDescriptionText = ui.Label(Style::Heading).Grow();
    })
      .Gap(Theme::SmallGap / 2)
      .Padding(Padding)
      .Background(Theme::Paper, Ui::FullyRound);
  _rewardDescriptionText->SetFontSize(FontSize);
}

void RewardUI::Setup(const Reward& reward) {
  _rewardIcon->SetSprite(reward.GetIcon());
  _rewardDescriptionText->SetText(reward.GetAmountDescription());
}

}  // namespace Brinehold
