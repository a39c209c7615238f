#pragma once

#include <map>
#include <memory>

#include "engine/tween/tween.h"
#include "engine/ui/pointer.h"
#include "shell/kit/kit_fwd.h"
#include "shell/rewards/revealed_rewards.h"

namespace Brinehold {

class CardInfoUI;
class CardView;
class RewardChest;
class RewardsSummary;

enum class CollectingRewardsState { None, OpenChest, ShowCards, ShowSummary, Finished };

// The reveal: a chest opens, a card flies out of it for each reward, and a summary shows them tile by tile.
// A tap hurries what is moving, or else goes on to the next step.
class RewardsView final : public Engine::Component, public Ui::IClickHandler {
 public:
  void Build(Kit& ui);

  // Once for each view, with at least one reward.
  void Show(std::shared_ptr<RevealedRewards> rewards, Engine::Action onCompleted);
  void HandleClick();
  void SkipAll();

  CollectingRewardsState State() const { return _state; }

 private:
  void OnPointerClick(const Ui::Pointer&) override { HandleClick(); }
  void LateUpdate() override;

  void BuildStage(Kit& ui);
  CardView& CardOf(Rarity rarity);
  size_t CardsLeft() const { return _rewards->List().size() - _currentRewardId; }
  bool IsWaitingForTap() const;

  void OnShown();
  void AnimateOpenChest();
  void ShowNextCard();
  void OnCardAnimationCompleted();
  void HideCards();
  void ShowSummary();
  Engine::Routine RunSummary();
  void Hide();

  Ref<Ui::CanvasGroup> _canvasGroup;
  Ref<Ui::Rect> _stage;
  Ref<Ui::Rect> _animationPreview;
  Ref<RewardChest> _chest;
  Ref<Engine::Object> _cardHolder;
  std::map<Rarity, Ref<CardView>> _cards;
  Ref<CardInfoUI> _cardInfoUI;
  Ref<RewardsSummary> _summary;
  Ref<PushButton> _skipAllButton;
  Ref<Engine::Object> _tapHint;

  std::shared_ptr<RevealedRewards> _rewards;
  Engine::Action _onCompleted;
  size_t _currentRewardId = 0;  // The next to be shown as a card.
  Ref<CardView> _currentCard;   // The one in flight.
  Engine::Tween _currentAnimation;
  CollectingRewardsState _state = CollectingRewardsState::None;
  bool _isSkippingAll = false;
  bool _isLock = false;
};

}  // namespace Brinehold
