/*
 * Draws the card that quest and passenger tiles share, and picks the avatar picture for it. Build
 * makes the parts once, and the Show methods then change texts and hide what does not apply. The
 * kind is remembered between calls: ShowRewards and ExplainKind both read it, so ShowKind has to
 * come first.
 */
#include "screens/quests/quest_card.h"

#include "shell/popups/popup_manager.h"
#include "state/data/common_game_assets.h"
#include "state/data/quest_presets.h"

namespace Brinehold {
namespace {

constexpr Engine::Vec2 RewardSize{168, 64};
// Some givers have long names, and a name that is cut short reads as someone else's.
constexpr int NameLines = 2;

}  // namespace

Sprite FindAvatarPicture(const std::vector<AvatarInfo>& avatars, std::string_view avatarId) {
  for (const AvatarInfo& avatar : avatars) {
    if (avatar.AvatarId == avatarId) return avatar.AvatarImage;
  }
  // An unknown id falls back to the first avatar of the common assets, so there is still a picture
  // to show.
  return CommonGameAssets::GetFirstAvatarInfo().AvatarImage;
}

void QuestCard::Build(Kit& ui) {
  ui.CardColumn([&] {
    ui.Row([&] { BuildHeader(ui); }).Gap(Theme::Gap).Align(Ui::Align::Start);
    _storyText = ui.Label(Style::Caption).Hidden();
    const auto footer = ui.Row([&] {
      _rewardTiles = ui.Grid(RewardSize).Gap(Theme::SmallGap).Align(Ui::Align::Start).Grow();
      _actions = ui.Stack();
    });
    _footer = footer.Gap(Theme::SmallGap);
  });
}

void QuestCard::BuildHeader(Kit& ui) {
  _avatar = ui.Portrait();
  ui.Column([&] {
      ui.Row([&] {
          ui.Column([&] {
              _nameText = ui.Label(Style::Heading);
              ui.Row([&] {
                  _kindText = ui.Label(Style::Caption);
                  _distanceText =
                      ui.IconLabel(Sprite{"quests/needle"}, Style::Caption).Name("DistanceText").Hidden();
                }).Gap(Theme::Gap);
            }).Grow();
          _infoButton = ui.Button(Sprite{"shapes/info"}, {}, Tone::Sea, ButtonSize::Small)
                            .Name("InfoButton")
                            .OnClick(*this, &QuestCard::ExplainKind);
        }).Gap(Theme::SmallGap);
      ui.DarkPanel([&] {
          _taskText = ui.Label(Style::HudSmall).Name("TaskText");
        }).Padding(Theme::Gap, Theme::SmallGap);
    }).Grow();
  _nameText->SetMaxLines(NameLines);
  _taskText->SetAlignment(Engine::Text::Alignment::Left);
}

void QuestCard::ShowPerson(std::string_view name, const Sprite& avatar, Rarity rarity) {
  // The name is shown literally, so markup characters in it stay as they are; task and story go
  // through SetText, which reads markup.
  _nameText->SetLiteralText(name);
  _avatar->Show(avatar, rarity);
  _kindText->SetColor(Theme::AsInk(CommonGameAssets::GetRarityColor(rarity)));
}

void QuestCard::ShowTask(std::string_view markup) { _taskText->SetText(markup); }

void QuestCard::ShowKind(const BaseQuestPreset* kind) {
  // The pointer is kept, not a copy, so the preset must outlive the card's use of it.
  _kind = kind;
  _kindText->SetText(kind ? kind->GetQuestType() : "Passenger");
  _infoButton->SetActive(kind != nullptr);
}

void QuestCard::ShowRewards(const std::vector<Reward>& rewards) {
  _rewardTiles.Show(rewards, [](RewardUI& tile, const Reward& reward) { tile.Setup(reward); });
  // The footer holds both the rewards and the owner's button. It stays for a quest that pays
  // nothing, since `_kind` is set, and goes for a passenger with neither.
  _footer->SetActive(!rewards.empty() || _kind);
}

void QuestCard::ShowDistance(std::string_view text) {
  _distanceText->SetText(text);
  _distanceText->SetActive(!text.empty());
}

void QuestCard::ShowStory(std::string_view story) {
  _storyText->SetText(std::string{"<i>"}.append(story).append("</i>"));
  _storyText->SetActive(true);
}

void QuestCard::ExplainKind() {
  // `_kind` is not checked here: ShowKind leaves the button active only when it is set.
  PopupManager::ShowTooltip({_kind->GetQuestType(), _kind->QuestInfo}, _infoButton->GetObject().Position());
}

}  // namespace Brinehold
