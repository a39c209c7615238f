/*
 * Lists accepted quests on two tabs that share one page. Show fixes the page height for the visit
 * and opens the first tab; each tab click then runs ShowFilter, which refills the same list and
 * swaps the empty message and the collect button.
 */
#include "screens/quests/quest_log_popup.h"

#include "screens/empty_notice.h"
#include "shell/kit/kit.h"
#include "state/services/game_services_manager.h"
#include "state/services/quests_service.h"

namespace Brinehold {
namespace {

// Both pages get the same height, so that the tabs stay under the finger.
constexpr float PageHeight = 1260;
constexpr float ShortPageHeight = 800;
constexpr size_t QuestsOnShortPage = 1;

}  // namespace

void QuestLogPopup::Build(Kit& ui) {
  BuildWindow(ui, "Quest Log", [&] {
    _tabMenu = ui.Tabs([&] {
      ui.Tab("In Progress").OnClick(*this, &QuestLogPopup::InProgress);
      const auto completed = ui.Tab("Completed").OnClick(*this, &QuestLogPopup::Completed);
      _doneQuestNotification = ui.Badge(*completed).Name("DoneQuestNotification");
    });
    _page = ui.Column([&] { BuildQuestList(ui); }).Gap(Theme::Gap);
  });
}

void QuestLogPopup::Show(const std::vector<AvatarInfo>& avatarInfos) {
  const QuestJournal& journal = GameServicesManager::Instance().GetQuestsService().GetQuestJournal();
  const size_t questCount = journal.Quests().size() + journal.DeliverGoodsQuests().size();
  // One quest in total gives the short page of 800, two give 1260. Set here and not per tab, the
  // height holds while tabs change.
  _page->SetHeight(questCount > QuestsOnShortPage ? PageHeight : ShortPageHeight);
  SetAvatars(avatarInfos);
  InProgress();
}

void QuestLogPopup::ShowFilter(QuestFilter filter) {
  QuestsService& service = GameServicesManager::Instance().GetQuestsService();
  // The filter's value serves as the tab index, so the enum and the tabs in Build must keep the
  // same order.
  _tabMenu->SelectTab(static_cast<int>(filter));
  // Counted whichever tab is open.
  _doneQuestNotification->SetCount(static_cast<int>(service.GetCurrentQuests(QuestFilter::Completed).size()));
  CollectRewardsButton().SetActive(filter == QuestFilter::Completed);

  if (filter == QuestFilter::InProgress) {
    List().EmptyMessage().SetText(
        EmptyNotice("islands/lighthouse", "No quests under way.\nMoor at the Bay to find some."));
    ListQuests(service.GetCurrentQuests(filter), [this] { Close(); });
  } else {
    List().EmptyMessage().SetText(
        EmptyNotice("islands/temple", "Nothing to collect yet.\nFinished quests wait for you here."));
    // No follow action, so these tiles offer no tracking.
    ListQuests(service.GetCurrentQuests(filter));
  }
}

}  // namespace Brinehold
