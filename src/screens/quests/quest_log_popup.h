#pragma once

#include "screens/quests/collectable_quests_popup.h"

namespace Brinehold {

// The accepted quests: those in progress, which can be tracked, and those that wait to be collected.
class QuestLogPopup final : public CollectableQuestsPopup {
 public:
  static constexpr PopupType Type = PopupType::QuestLog;

  QuestLogPopup() : CollectableQuestsPopup(Type) {}
  void Build(Kit& ui);
  void Show(const std::vector<AvatarInfo>& avatarInfos);

  void InProgress() { ShowFilter(QuestFilter::InProgress); }
  void Completed() { ShowFilter(QuestFilter::Completed); }

 private:
  void ShowFilter(QuestFilter filter);

  Ref<TabMenu> _tabMenu;
  Ref<Ui::Rect> _page;
  Ref<CountBadge> _doneQuestNotification;
};

}  // namespace Brinehold
