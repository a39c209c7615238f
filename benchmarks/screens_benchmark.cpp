/*
 * Times the opening and the scrolling of two popups, the merchant's and the quest log, each fed a
 * hundred entries. A LongList is the whole game of one run: its constructor accepts the quests if
 * the log is to be shown, Open builds the popup on a fresh canvas, and Frame runs and collects one
 * frame. Open must come before Close or Scroller, since both go through the canvas that it stores.
 */
#include <benchmark/benchmark.h>

#include "run_frame.h"
#include "screens/quests/quest_log_popup.h"
#include "screens/trade/merchant_popup.h"
#include "shell/kit/kit.h"
#include "support/test_game.h"
#include "support/test_quests.h"

namespace Brinehold {
namespace {

constexpr int Rows = 100;

class Warehouse final : public Engine::Tracked, public IMerchantStand {
 public:
  std::vector<std::shared_ptr<CargoItemData>> ShopItems() override {
    const std::vector<ItemPreset>& goods = CommonGameAssets::GetAvailableItems();
    std::vector<std::shared_ptr<CargoItemData>> offers;
    // The goods repeat when there are fewer than 100: with 30 of them, row 65 offers the one at
    // index 5 again. At least one is needed, or the remainder would be a division by zero.
    for (int row = 0; row < Rows; ++row)
      offers.push_back(std::make_shared<CargoItemData>(&goods[row % goods.size()], 1, row));
    return offers;
  }
  OrderedMap<std::string, int> RequestItems() override { return {}; }
  void OnRequestCompleted(const std::string&) override {}
  TimeSpan GetTimeToRefresh() override { return {}; }
};

// A game in which one popup with a hundred rows can be opened again and again.
class LongList : public TestGame {
 public:
  explicit LongList(PopupType type) : _type(type) {
    if (type != PopupType::QuestLog) return;
    for (int row = 0; row < Rows; ++row) Services().OnQuestAccepted(TestQuests::Escort("bay"));
  }

  void Open() {
    Kit ui;
    _canvas = ui.ScreenCanvas(0, [&] {
      if (_type == PopupType::QuestLog) {
        Add<QuestLogPopup>(ui).Show(CommonGameAssets::GetAllAvatars());
      } else {
        Add<MerchantPopup>(ui).ShowPopup(_warehouse);
      }
    });
  }

  void Close() {
    Engine::Destroy(*_canvas);
    RunFrames();
  }

  void Frame() { Benchmarks::RunFrame(*this); }

  Ui::ScrollView& Scroller() const { return *_canvas->GetInChildren<Ui::ScrollView>(); }

 private:
  template <typename T>
  static T& Add(Kit& ui) {
    T& popup = *ui.View<T>();
    popup.InitPopup();
    return popup;
  }

  PopupType _type;
  Warehouse _warehouse;
  Ref<Engine::Object> _canvas;
};

// Up to the end of the first frame. Fonts and pictures are already loaded.
void OpenScreen(benchmark::State& state, PopupType type) {
  LongList list{type};
  list.Open();
  list.Frame();
  for (auto _ : state) {
    state.PauseTiming();
    // Needs an open popup, which the Open before the loop provides for the first iteration and the
    // one below for the next.
    list.Close();
    state.ResumeTiming();
    list.Open();
    list.Frame();
  }
}

void ScrollScreen(benchmark::State& state, PopupType type) {
  constexpr float UnitsPerFrame = 60;
  LongList list{type};
  list.Open();
  list.RunSeconds(2);
  Ui::ScrollView& scroller = list.Scroller();
  for (auto _ : state) {
    // Wraps round instead of stopping at the end: with a range of 1000, position 960 goes to 1020
    // and so to 20.
    scroller.ScrollTo(std::fmod(scroller.Position() + UnitsPerFrame, scroller.Range()));
    list.Frame();
  }
}

BENCHMARK_CAPTURE(OpenScreen, merchant, PopupType::Merchant)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenScreen, quest_log, PopupType::QuestLog)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScrollScreen, merchant, PopupType::Merchant)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScrollScreen, quest_log, PopupType::QuestLog)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Brinehold
