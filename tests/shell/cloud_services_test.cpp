/*
 * Checks what the online start reports, fetches and waits for: analytics events, the remote
 * configuration and the adverts that depend on it. A test relaunches the game with a chosen server
 * answer or a spoiled step, goes online, then reads the analytics, the log or the readiness of
 * adverts. Saved files and the wall clock carry over from launch to launch, and the caching test
 * builds on that.
 */
#include "shell/online/ads_manager.h"
#include "shell/online/cloud_services_init.h"
#include "shell/online/events_manager.h"
#include "shell/online/remote_config_manager.h"
#include "support/online_game.h"

namespace Brinehold {
namespace {

using namespace std::chrono_literals;
using Engine::HttpResponse;

class Cloud : public OnlineGame {
 protected:
  void LaunchWithAnswer(HttpResponse answer, std::chrono::hours later = 0h) {
    // The clock moves during the relaunch and the server is replaced before going online, so the
    // start meets both changes.
    Relaunch([&] { Clock.Wall += later; });
    Engine::CurrentDevice().Servers.RemoteConfig = "http://127.0.0.1/config.json";
    Http.Server = [answer](const Engine::HttpRequest&) { return answer; };
    StartOnline();
  }
};

TEST_F(Cloud, TheFirstLaunchIsReportedOnceForEachInstallation) {
  StartOnline();
  Relaunch();
  StartOnline();
  EXPECT_EQ(Noted("first_launch"), 1);
  // Without its save the game counts as a new installation and reports a first launch again.
  Relaunch([&] { Files.Remove("Save"); });
  StartOnline();
  EXPECT_EQ(Noted("first_launch"), 2);
  EXPECT_TRUE(Http.Requests.empty());
}

TEST_F(Cloud, OnlyA32BitIntegerOfADictionaryStaysANumber) {
  // The 64-bit integer and the float arrive as quoted text, and the keys keep the order given, z
  // before a.
  EventsManager::SendAnalyticsEvent("event", {{"z", 5}, {"long", int64_t{5}}, {"a", 4.99f}});
  EXPECT_EQ(Noted(R"({"z":5,"long":"5","a":"4.99"})"), 1);
}

TEST_F(Cloud, TheAnalyticsFileDropsWholeOldLinesAndKeepsACrash) {
  StartOnline();
  // A hundred texts of 1000 characters make at least 100,000, enough to push out the first launch
  // noted at the start.
  for (int i = 0; i < 100; ++i) EventsManager::SendAnalyticsEvent("filler", "text", std::string(1000, 'x'));
  // The byte 0xFF is not valid UTF-8, and the crash must be noted all the same.
  CloudServicesInit::ReportFatal(std::runtime_error{"sunk \xFF"});
  const std::string lines = Files.Read(AnalyticsFile::Path);
  EXPECT_LE(lines.size(), AnalyticsFile::MostBytes);
  // The file still opens with the beginning of an entry, so the cut fell between lines.
  EXPECT_TRUE(lines.starts_with(R"({"time")"));
  EXPECT_EQ(Noted("first_launch"), 0);
  EXPECT_EQ(Noted(R"("message":"sunk)"), 1);
}

TEST_F(Cloud, AFetchedDocumentHoldsForTwelveHoursAndThroughAFailure) {
  LaunchWithAnswer({200, R"({"interstitial_enabled": false, "nested": {}})"});
  EXPECT_TRUE(AdsManager::Instance().IsRewardedAdReady());
  EXPECT_FALSE(AdsManager::Instance().IsInterstitialReady());

  const HttpResponse enabled{200, R"({"interstitial_enabled": true})"};
  // Eleven hours on, the first document still holds and no second request is made.
  LaunchWithAnswer(enabled, 11h);
  EXPECT_EQ(Http.Requests.size(), 1u);
  // Now 13 hours have passed since the first fetch, so a new one is made. It fails, and the old
  // document stays in force with interstitials off.
  LaunchWithAnswer({200, "[not json"}, 2h);
  EXPECT_TRUE(Logged.Take("Fetch failed for unknown reason"));
  EXPECT_FALSE(RemoteConfigManager::AreInterstitialEnabled());
  // No time passes here, so the failed fetch cannot have started another twelve hours.
  LaunchWithAnswer(enabled);
  EXPECT_TRUE(AdsManager::Instance().IsInterstitialReady());
}

TEST_F(Cloud, AThrottledFetchStillEndsWithTheDefaults) {
  // Off before a fetch has ended. The default that applies after the failed one is on.
  EXPECT_FALSE(RemoteConfigManager::AreInterstitialEnabled());
  LaunchWithAnswer({429, "", "Too many requests"});
  EXPECT_TRUE(Logged.Take("Fetch throttled until 2026-06-01 13:00"));
  EXPECT_TRUE(RemoteConfigManager::AreInterstitialEnabled());
}

TEST_F(Cloud, AdvertsWaitForALateFetchAndNeverComeAfterOneThatStalls) {
  const struct {
    double DelaySeconds;
    bool EndsReady;
  } cases[] = {{2, true}, {Trouble::Stalled, false}};
  for (const auto& c : cases) {
    Relaunch();
    Spoil(HouseStep::RemoteConfig, {.DelaySeconds = c.DelaySeconds});
    StartOnline();
    EXPECT_FALSE(RemoteConfigManager::IsRemoteConfigReady()) << c.DelaySeconds;
    EXPECT_FALSE(AdsManager::Instance().IsRewardedAdReady()) << c.DelaySeconds;
    // Three seconds cover the delay of two, while the stalled fetch is still open and keeps
    // adverts off.
    RunSeconds(3);
    EXPECT_EQ(RemoteConfigManager::IsRemoteConfigReady(), c.EndsReady) << c.DelaySeconds;
    EXPECT_EQ(RemoteConfigManager::AreInterstitialEnabled(), c.EndsReady) << c.DelaySeconds;
    EXPECT_EQ(AdsManager::Instance().IsRewardedAdReady(), c.EndsReady) << c.DelaySeconds;
  }
}

}  // namespace
}  // namespace Brinehold
