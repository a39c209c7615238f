/*
 * Runs the reveal from the fade-in to the closing tap. Show fades the view in, OnShown opens the
 * chest, and ShowNextCard then plays one card per reward until the summary is due; HandleClick
 * either hurries the running animation or takes the next step that _state names. SkipAll goes
 * straight to the summary. _currentCard is set while a card is in flight, and _isLock while the
 * summary is being played, and these decide what a tap may do.
 */
#include "shell/rewards/rewards_view.h"

#include "engine/ui/tweens.h"
#include "shell/kit/kit.h"
#include "shell/popups/popup_manager.h"
#include "shell/rewards/card_info_ui.h"
#include "shell/rewards/card_view.h"
#include "shell/rewards/reward_chest.h"
#include "shell/rewards/rewards_summary.h"
#include "state/services/general_services_manager.h"
#include "state/services/sounds_manager.h"
#include "state/services/vibrix_manager.h"
#include "state/util/scenebit_extensions.h"

namespace Brinehold {
namespace {

using Engine::Seconds;
using Engine::Vec2;
namespace Tweens = Engine::Tweens;

// Measured inside the panel at ChestSpot, so the chest sinks to -250 - 275 = -525 from the middle
// of the stage.
constexpr float AnimationPreviewHideYPosition = -275;
constexpr float SkipAnimationTimeScale = 1000;

constexpr float FadeInSeconds = 0.5f;
constexpr float CardLaunchTime = 0.4f;
constexpr float ChestSinkSeconds = 0.25f;
constexpr Seconds SummaryPause{0.5f};
constexpr Seconds TilesAnimationInterval{0.2f};
constexpr Seconds SkippedTilesInterval{0.1f};
constexpr float HintPulseSeconds = 0.7f;
constexpr float HintPulseScale = 1.06f;

// Places count from the middle of the stage, which shrinks to fit a screen that is held sideways.
constexpr Vec2 StageSize{1080, 1920};
constexpr Vec2 TitleSpot{0, 690};
constexpr Vec2 ChestSpot{0, -250};
constexpr Vec2 CardInitialSpot = ChestSpot;
constexpr Vec2 CardMiddleSpot{0, 300};
constexpr Vec2 CardDestinationSpot{-270, 270};
constexpr Vec2 CaptionSpot{240, 270};
constexpr float CaptionWidth = 510;
constexpr Vec2 SummarySpot{0, 160};
constexpr Vec2 HintOffset{0, Theme::ScreenMargin};  // At the foot of the screen, clear of the chest.
constexpr Vec2 SkipOffset{-Theme::ScreenMargin, Theme::ScreenMargin};

}  // namespace

void RewardsView::Build(Kit& ui) {
  _canvasGroup = ui.Self().With<Ui::CanvasGroup>();
  ui.Shape({.Top = Theme::Dim.WithAlpha(1), .Bottom = Engine::Lerp(Theme::Navy, Theme::Sea, 0.3f)});
  _stage = ui.Panel([&] { BuildStage(ui); })
               .Size(StageSize.x, StageSize.y)
               .Anchor(Ui::Anchor::Center)
               .Untouchable();
  ui.SafeArea([&] {
    _skipAllButton = ui.Button("Skip", Tone::Wood)
                         .Name("SkipAllButton")
                         .Anchor(Ui::Anchor::BottomRight, SkipOffset)
                         .OnClick(*this, &RewardsView::SkipAll)
                         .Hidden();
    _tapHint = ui.Chip({}, "Tap to continue").Name("TapHint").Anchor(Ui::Anchor::Bottom, HintOffset).Hidden();
  });
  Tweens::Scale(*_tapHint, HintPulseScale, HintPulseSeconds)
      .SetEase(Engine::Ease::InOutSine)
      .SetLoops(Engine::Forever, Engine::LoopType::Yoyo);
}

void RewardsView::BuildStage(Kit& ui) {
  // The panel carries the spot, which leaves the chest inside free to be animated around its own
  // zero; the caption below gets the same, as CardInfoUI slides to x 0.
  ui.Panel([&] {
      _chest = ui.View<RewardChest>().Store(_animationPreview);
    }).Offset(ChestSpot.x, ChestSpot.y);
  _cardHolder = ui.Panel();
  ui.Label(Style::Banner, "Treasure!").Anchor(Ui::Anchor::Center, TitleSpot);
  ui.Panel([&] {
      _cardInfoUI = ui.View<CardInfoUI>().Width(CaptionWidth).Hidden();
    }).Offset(CaptionSpot.x, CaptionSpot.y);
  _summary = ui.View<RewardsSummary>().Anchor(Ui::Anchor::Center, SummarySpot);
}

void RewardsView::Show(std::shared_ptr<RevealedRewards> rewards, Engine::Action onCompleted) {
  _rewards = std::move(rewards);
  _onCompleted = std::move(onCompleted);

  Rarity best = Rarity::Common;
  for (const Reward& reward : _rewards->List()) best = std::max(best, reward.GetRewardRarity());
  _chest->Fill(best);

  // It blocks touches from the start, so that a double tap does not reach what it is about to cover.
  ScenebitExtensions::LockCanvas(*_canvasGroup);
  _canvasGroup->SetAlpha(0);
  Tweens::Fade(*_canvasGroup, 1, FadeInSeconds).OnComplete(*this, &RewardsView::OnShown);
}

void RewardsView::OnShown() {
  _state = CollectingRewardsState::OpenChest;
  ScenebitExtensions::UnlockCanvas(*_canvasGroup);
  _skipAllButton->SetActive(true);
  AnimateOpenChest();
}

void RewardsView::AnimateOpenChest() {
  GeneralServicesManager::Sounds().PlayChestGemOpenSfx();
  _chest->SetCardsAmount(CardsLeft());
  _currentAnimation = _chest->Open().OnComplete(*this, &RewardsView::ShowNextCard);
}

void RewardsView::HandleClick() {
  if (_isSkippingAll || _isLock) return;
  GeneralServicesManager::Vibrix().PlaySelectionHaptic();
  if (_state == CollectingRewardsState::OpenChest || _currentCard) {
    // Speeding up instead of killing lets the sequence reach its end, so the callback that leads
    // to the next step still runs.
    _currentAnimation.SetTimeScale(SkipAnimationTimeScale);
  } else if (_state == CollectingRewardsState::ShowCards) {
    ShowNextCard();
  } else if (_state == CollectingRewardsState::ShowSummary) {
    ShowSummary();
  } else if (_state == CollectingRewardsState::Finished) {
    Hide();
  }
}

void RewardsView::ShowNextCard() {
  HideCards();
  // The index is not checked: the first call relies on the queue turning empty lists away, later
  // ones on ShowCards being entered only while cards are left.
  const Reward& reward = _rewards->List()[_currentRewardId++];
  _currentCard = CardOf(reward.GetRewardRarity());
  _currentCard->SetupCard(reward.GetAmountDescription(), reward.GetIcon(), CardInitialSpot);
  GeneralServicesManager::Sounds().PlayGetItemSfx();

  const Engine::Sequence flight = _currentCard->Show(
      CardMiddleSpot, CardDestinationSpot, _cardInfoUI->Show(reward), [this] { OnCardAnimationCompleted(); });
  // The chest's jolt lasts 0.5 s and the card starts at 0.4 s, so it leaves just before the jolt
  // ends; the count changes after the jolt.
  _currentAnimation = Engine::Sequence{*this}
                          .Append(_chest->Punch())
                          .AppendCallback([this] { _chest->SetCardsAmount(CardsLeft()); })
                          .Insert(CardLaunchTime, flight);
}

CardView& RewardsView::CardOf(Rarity rarity) {
  Ref<CardView>& card = _cards[rarity];
  // One card per rarity is built on first need and reused, so a second Epic reward flies the same
  // card as the first. HideCard gives a new one the start scale of 0.
  if (!card) {
    card = Kit{*_cardHolder}.View<CardView>(rarity);
    card->HideCard(CardInitialSpot);
  }
  return *card;
}

void RewardsView::OnCardAnimationCompleted() {
  _currentCard = nullptr;
  _currentAnimation = {};
  _state = CardsLeft() == 0 ? CollectingRewardsState::ShowSummary : CollectingRewardsState::ShowCards;
}

void RewardsView::HideCards() {
  for (const auto& [rarity, card] : _cards) card->HideCard(CardInitialSpot);
  _cardInfoUI->Hide();
}

void RewardsView::SkipAll() {
  if (_isSkippingAll || _isLock) return;
  _isSkippingAll = true;
  ScenebitExtensions::LockCanvas(*_canvasGroup);
  // The animation is cut off before its own callback, so OnCardAnimationCompleted is called by
  // hand, after the index has moved past the last reward.
  _currentAnimation.Kill();
  _currentRewardId = _rewards->List().size();
  OnCardAnimationCompleted();

  _chest->ResetChest();
  _chest->SetCardsAmount(CardsLeft());
  ShowSummary();
}

void RewardsView::ShowSummary() {
  // Blocks taps and Skip until RunSummary clears it, so the tiles are not prepared twice.
  _isLock = true;
  _skipAllButton->SetActive(false);
  _summary->Prepare(_rewards->List());
  StartRoutine(RunSummary());
}

Engine::Routine RewardsView::RunSummary() {
  HideCards();
  if (_isSkippingAll) {
    _animationPreview->SetAnchoredPosition({0, AnimationPreviewHideYPosition});
  } else {
    Tweens::AnchoredMoveY(*_animationPreview, AnimationPreviewHideYPosition, ChestSinkSeconds);
    co_await SummaryPause;
  }

  for (size_t index = 0; index < _rewards->List().size(); ++index) {
    _summary->RevealTile(index);
    _rewards->ShowFirst(index + 1);
    GeneralServicesManager::Sounds().PlayRewardRevealSfx();
    // Five tiles take 5 * 0.1 = 0.5 s after a skip; otherwise 0.5 s of pause, 5 * 0.2 s and the
    // 0.2 s below make 1.7 s.
    co_await (_isSkippingAll ? SkippedTilesInterval : TilesAnimationInterval);
  }
  if (!_isSkippingAll) co_await TilesAnimationInterval;

  // HandleClick ignores taps while either flag is set, so both have to go, or the closing tap
  // would do nothing.
  _isSkippingAll = false;
  _isLock = false;
  ScenebitExtensions::UnlockCanvas(*_canvasGroup);
  _state = CollectingRewardsState::Finished;
}

void RewardsView::Hide() {
  PopupManager::CloseRewardsView();
  if (const Engine::Action onCompleted = std::exchange(_onCompleted, nullptr)) onCompleted();
}

bool RewardsView::IsWaitingForTap() const {
  // Counts on the states being declared in the order of the reveal, with ShowCards before
  // ShowSummary and Finished.
  return _state >= CollectingRewardsState::ShowCards && !_currentCard && !_isLock;
}

void RewardsView::LateUpdate() {
  _tapHint->SetActive(IsWaitingForTap());
  // A height of 1440 gives 1440 / 1920 = 0.75; one above 1920 keeps 1, so the stage is never
  // enlarged.
  _stage->GetObject().SetLocalScale(std::min(1.0f, _canvasGroup->GetRect().Size().y / StageSize.y));
}

}  // namespace Brinehold
