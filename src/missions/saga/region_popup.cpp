/*
 * Build lays the window out, and ShowPopup fills it for one region, keeping a pointer to the story
 * and a copy of the region's id. Both ways out, an answer and the close button, first report the
 * riddle as asked to the saga service and then close the window. SelectAnswer reads the kept
 * story, so ShowPopup has to run before an answer can be tapped.
 */
#include "missions/saga/region_popup.h"

#include <fmt/core.h>

#include "missions/saga_service.h"
#include "shell/popups/popup_manager.h"
#include "shell/toasts/game_notifications_controller.h"
#include "state/data/common_game_assets.h"
#include "state/model/rewards_manager.h"
#include "state/services/general_services_manager.h"
#include "state/services/sounds_manager.h"
#include "state/util/constants.h"
#include "state/util/helper_extensions.h"

namespace Brinehold {
namespace {

constexpr float PictureAspect = 960.0f / 440;
constexpr float AnswerSize = 200;

// The hint in Build and the charge in PayForWrongAnswer both read this, so the price shown and the
// price taken share one source.
int WrongAnswerCost() { return CommonGameAssets::GetGameConstants().RegionDangerNoDangerFailEnergyCost; }

}  // namespace

void RegionPopup::Build(Kit& ui) {
  BuildWindow(ui, "Liberated!", [&] {
    BuildPicture(ui);
    _titleText = ui.Label(Style::Display).Name("RegionTitle");
    ui.Scroll([&] { _storyText = ui.Label(Style::Message).Name("StoryText"); }).Padding(Theme::Gap, 0);
    ui.Row([&] {
        for (int answerId = 0; answerId < std::ssize(_quizAnswerButtons); ++answerId)
          BuildAnswer(ui, answerId);
      })
        .Gap(Theme::Gap)
        .Justify(Ui::Align::Center);
    ui.Label(Style::Hint, fmt::format("A wrong answer costs <sprite name=\"Energy\">{}", WrongAnswerCost()));
  });
}

void RegionPopup::BuildPicture(Kit& ui) {
  _picture = ui.Image().Aspect(PictureAspect);
  _picture->SetRadius(Theme::Radius);
  _picture->SetFit(Ui::Image::Fit::Cover);
}

void RegionPopup::BuildAnswer(Kit& ui, int answerId) {
  // The id is captured by value, because the loop that counts it is long over when a click
  // arrives. The icon stays empty until ShowPopup sets it.
  _quizAnswerButtons[answerId] = ui.IconButton({}, Tone::Sea, AnswerSize)
                                     .Name(fmt::format("QuizAnswerButton{}", answerId))
                                     .OnClick(*this, [this, answerId] { SelectAnswer(answerId); });
}

void RegionPopup::ShowPopup(const MapSagaIslandRegion& region) {
  // Only the address is kept, so the region has to outlive the open window.
  _story = &region.Story;
  _regionId = region.RegionId;
  _picture->SetSprite(Sprite{region.SpecialAreaAddress()});
  // The region's rarity colour, deepened to be read on paper like the rarities of goods.
  const Engine::Color ink = Theme::AsInk(CommonGameAssets::GetRarityColor(region.RegionRarity));
  _titleText->SetText(fmt::format("<color={}>{} {}</color>", HelperExtensions::ConvertToHexColorString(ink),
                                  RegionText, region.RegionName));
  _storyText->SetText(_story->Story);
  // A button's index is also its picture's index in QuizData, and SelectAnswer compares that same
  // number with QuizCorrectAnswerId.
  for (size_t answerId = 0; answerId < _quizAnswerButtons.size(); ++answerId)
    _quizAnswerButtons[answerId]->SetIcon(_story->QuizData.at(answerId));
}

void RegionPopup::OnCloseButtonClicked() {
  SagaService().OnRiddleAsked(_regionId);
  Close();
}

void RegionPopup::SelectAnswer(int answerId) {
  // Reported before the answer is judged, so a wrong one ends the riddle too.
  SagaService().OnRiddleAsked(_regionId);
  if (answerId == _story->QuizCorrectAnswerId) {
    GeneralServicesManager::Sounds().PlayMiniGameStepSuccessSfx();
    PopupManager::ShowRewardsView(RewardsManager::GetRegionRewards(_story->RewardBonus), {},
                                  Constants::HalfSecond);
  } else {
    PayForWrongAnswer();
  }
  Close();
}

void RegionPopup::PayForWrongAnswer() {
  SagaService().ConsumeEnergy(WrongAnswerCost());
  GeneralServicesManager::Sounds().PlayMiniGameStepFailSfx();
  // Without a toast controller the energy is still taken, and only the message is left out.
  if (auto* toasts = GameNotificationsController::TryGetInstance())
    toasts->ShowNotification({"That was not the one!", Sprite{"currency/energy"}});
}

}  // namespace Brinehold
