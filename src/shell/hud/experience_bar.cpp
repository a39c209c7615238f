/*
 * Shows the player's level and fills a bar towards the next one, level by level when a gain
 * crosses several. Start sets the bar at once; later events pass the new total to
 * UpdateExperienceBar, which animates within the level or hands over to UpdateExpBarWithLevelUp.
 * That fills the bar, and CheckIfLevelBarNeedUpdate then feeds the rest back into
 * UpdateExperienceBar until none is left. While a level fills, _restOfGain is set and makes newer
 * gains wait.
 */
#include "shell/hud/experience_bar.h"

#include <fmt/core.h>

#include "engine/tween/tweens.h"
#include "shell/kit/kit.h"
#include "shell/popups/popup_manager.h"
#include "state/data/common_game_assets.h"
#include "state/model/experience.h"
#include "state/services/game_services_manager.h"
#include "state/services/player_service.h"
#include "state/util/constants.h"
#include "state/util/scenebit_extensions.h"

namespace Brinehold {
namespace {

constexpr float LevelUpPunch = 0.6f;

PlayerService& Players() { return GameServicesManager::Instance().GetPlayerService(); }

int MaxLevel() { return CommonGameAssets::GetGameConstants().PlayerMaxLevel; }

// Gives a share, not a percentage: 150 in a level from 100 to 300 is 50 / 200 = 0.25. The two
// bounds must differ.
float GetExperienceInPercent(int64_t currentExp, const LevelData& level) {
  return static_cast<float>(currentExp - level.LevelMinExperience) /
         static_cast<float>(level.LevelMaxExperience - level.LevelMinExperience);
}

// What a reveal has yet to show is left out until it does.
int64_t ShownExperience() {
  return Players().GetPlayer().CurrentExperience() - PopupManager::UnrevealedAmount(RewardType::Experience);
}

}  // namespace

void ExperienceBar::Build(Kit& ui) {
  ui.Column([&] {
    _experienceBar = ui.ProgressBar().Name("ExperienceValueText");
    ui.Row([&] {
        ui.Label(Style::Hud, "Level");
        _levelText = ui.Label(Style::Hud).Name("LevelText");
      })
        .Gap(Theme::SmallGap)
        .Padding(Theme::SmallGap, 0);
  });
}

void ExperienceBar::Start() {
  const auto update = [this] {
    // While a level fills, _currentExp is already that level's end. A total equal to it must still
    // get through, to bring the waiting rest down to 0.
    if (const int64_t shown = ShownExperience(); shown != _currentExp || _restOfGain)
      UpdateExperienceBar(shown);
  };
  Players().GetPlayer().OnExperienceChanged.Subscribe(*this, [update](int64_t) { update(); });
  PopupManager::OnRewardsRevealed.Subscribe(*this, update);
  SetupExperienceBar(ShownExperience());
}

void ExperienceBar::SetupExperienceBar(int64_t currentExp) {
  const LevelData level = ExperienceSystemHelper::GetLevelData(currentExp);
  _currentExp = currentExp;
  // Must be set before the progress text, which compares it with the highest level.
  _currentLevel = std::min(level.Level, MaxLevel());
  const float fill = Players().HasReachedMaxLevel() ? 1 : GetExperienceInPercent(currentExp, level);
  _experienceBar->SetValue(fill);
  RefreshExpBarProgressText(fill);
  RefreshLevelText(_currentLevel);
}

void ExperienceBar::UpdateExperienceBar(int64_t currentExp) {
  // A gain during a level's filling joins what is waiting behind it.
  if (_restOfGain) {
    // Worked out from the new total, not added up: while the bar fills to 300, a total of 350
    // leaves 50, and a later total of 420 makes that 120.
    _restOfGain = currentExp - _currentExp;
    return;
  }
  // The level is that of the experience shown, not of the new total, so one level is filled at a
  // time.
  const LevelData level = ExperienceSystemHelper::GetLevelData(_currentExp);
  if (level.Level >= MaxLevel()) {
    _experienceBar->SetValue(1);
  } else if (currentExp < level.LevelMaxExperience) {
    // Moved on before the animation ends, so that the next event is compared with the total being
    // animated to.
    _currentExp = currentExp;
    ExperienceBarAnimation(GetExperienceInPercent(currentExp, level),
                           [this] { SetupExperienceBar(_currentExp); });
  } else {
    UpdateExpBarWithLevelUp(currentExp, level.LevelMaxExperience);
  }
}

void ExperienceBar::UpdateExpBarWithLevelUp(int64_t expValue, int64_t levelMaxExpValue) {
  // Reaching the maximum exactly is a level-up too, with a rest of 0. That still counts as a level
  // being filled, unlike an empty optional.
  _restOfGain = expValue - levelMaxExpValue;
  _currentExp = levelMaxExpValue;
  ExperienceBarAnimation(1, [this] {
    Engine::Tweens::PunchScale(_levelText->GetObject(), Engine::Vec3{LevelUpPunch},
                               Constants::QuarterOfSecond);
    // The rest is emptied before the call; otherwise UpdateExperienceBar would store the gain
    // again and return without animating it.
    CheckIfLevelBarNeedUpdate(*std::exchange(_restOfGain, std::nullopt));
  });
}

void ExperienceBar::CheckIfLevelBarNeedUpdate(int64_t expRestAmount) {
  SetupExperienceBar(_currentExp);
  if (expRestAmount == 0) return;
  _experienceBar->SetValue(0);
  // Turns the rest back into a total, 300 + 50 = 350, which may fill further levels in the same
  // way.
  UpdateExperienceBar(_currentExp + expRestAmount);
}

void ExperienceBar::ExperienceBarAnimation(float endValue, Engine::Action onCompleteAction) {
  _animation.Kill();
  _animation =
      ScenebitExtensions::TweenFillAmount(_experienceBar->Fill(), endValue, Constants::HalfSecond)
          .OnUpdate(*this, [this] { RefreshExpBarProgressText(_experienceBar->Fill().FillAmount()); })
          .OnComplete(*this, std::move(onCompleteAction));
}

void ExperienceBar::RefreshExpBarProgressText(float expValue) {
  // Rounds to the nearest whole number, so a share of 0.256 reads as 26 and 0.996 already as 100.
  _experienceBar->SetText(_currentLevel == MaxLevel()
                              ? Constants::MaxText
                              : fmt::format(Constants::PercentageSourceText, std::lround(expValue * 100)));
}

void ExperienceBar::RefreshLevelText(int level) { _levelText->SetText(std::to_string(level)); }

}  // namespace Brinehold
