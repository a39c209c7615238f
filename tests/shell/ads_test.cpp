/*
 * Plays adverts through the online start, the consent form, the button and the ammo widget, and
 * checks when a reward is paid. A test goes online, requests an advert, then closes it or lets it
 * run out, and reads the outcome from the rewards vector and the noted analytics. Adverts need
 * StartOnline first; until then the advert button stays dead. Steps can be spoiled beforehand to
 * make them fail or come late.
 */
#include "engine/audio/audio_mixer.h"
#include "shell/online/ad_button.h"
#include "shell/online/ads_manager.h"
#include "shell/online/ammo_widget.h"
#include "shell/online/house/house_advert.h"
#include "state/services/sounds_manager.h"
#include "support/online_game.h"

namespace Brinehold {
namespace {

using testing::ElementsAre;

class Adverts : public OnlineGame {
 protected:
  // The name is added when the reward is paid, not when it is asked for, so the vector shows which
  // requests were honoured and in what order.
  void Request(std::string reward) {
    AdsManager::Instance().TryToShowRewardedAd(Ads::ExtraEnergy,
                                               [this, reward] { rewards.push_back(reward); });
    RunSeconds(0.1);
  }
  // A tenth of a second more than the advert lasts, so that it has surely ended.
  void Watch() { RunSeconds(HouseAdvert::Seconds + 0.1); }
  static Ammo& Shots() { return Ships().GetShip().GetAmmo(); }

  std::vector<std::string> rewards;
};

TEST_F(Adverts, OnlyAnAdvertThatIsWatchedToItsEndRewards) {
  StartOnline();
  Request("closed early");
  ASSERT_TRUE(Tap("CloseAdvertButton"));
  RunSeconds(0.1);

  Spoil(HouseStep::Advert);
  Request("not shown");
  Spoil(HouseStep::Advert, {.DelaySeconds = 1});
  // This advert comes a second late. The request after it falls into that wait and gets no reward
  // of its own.
  Request("watched");
  Request("asked for meanwhile");
  RunSeconds(1);
  Watch();

  EXPECT_THAT(rewards, ElementsAre("watched"));
  // The location is noted for the one rewarded request, while the advert closed early and the one
  // watched both count as impressions.
  EXPECT_EQ(Noted(R"("ad_location":"extra_energy")"), 1);
  EXPECT_EQ(Noted("ad_impression"), 2);
}

TEST_F(Adverts, TheGameIsSilentWhileOnePlays) {
  const auto isAudible = [] {
    return Engine::World::Get<Engine::AudioMixer>().Volume(SoundsManager::SfxVolumeParam) >
           SoundsManager::MuteVolumeValue;
  };
  StartOnline();
  Request("closed early");
  EXPECT_FALSE(isAudible());
  ASSERT_TRUE(Tap("CloseAdvertButton"));
  RunSeconds(0.1);
  EXPECT_TRUE(isAudible());
}

TEST_F(Adverts, WithdrawnConsentStopsAdvertsAndTracking) {
  StartOnline();
  Request("first");
  Watch();
  // Counted before consent is withdrawn. The same count at the end shows that neither the second
  // request nor the later event added a device.
  const int tracked = Noted(R"("device")");
  EXPECT_GT(tracked, 0);

  AdsManager::Instance().OpenPrivacyOptions();
  // The form may take some frames to appear, so the tap is tried until it lands.
  ASSERT_TRUE(RunUntil([&] { return Tap("RefuseButton"); }));
  RunSeconds(0.1);
  Request("second");
  Watch();
  Online().Analytics().LogEvent("later", {});
  EXPECT_THAT(rewards, ElementsAre("first"));
  EXPECT_EQ(Noted(R"("device")"), tracked);
}

TEST_F(Adverts, AFailedStepOfTheStartLeavesThemOff) {
  const struct {
    HouseStep Step;
    const char* Line;
  } cases[] = {{HouseStep::Cloud, "dependencies: Unavailable"},
               {HouseStep::Ads, "Initialization error: "},
               {HouseStep::Consent, "Failed to gather consent with error: "}};
  for (const auto& c : cases) {
    Relaunch();
    // A remembered answer is removed so that consent has to be gathered again, which is the step
    // being spoiled.
    if (c.Step == HouseStep::Consent) Preferences.DeleteKey("AdConsent");
    Spoil(c.Step);
    StartOnline();
    EXPECT_TRUE(Logged.Take(c.Line)) << c.Line;
    EXPECT_FALSE(AdsManager::Instance().IsRewardedAdReady()) << c.Line;
  }
}

TEST_F(Adverts, AnInterstitialGivesNothingAndLoadsTheNext) {
  StartOnline();
  // The request given up here must not be paid by the interstitial that follows, so the rewards
  // have to be empty at the end.
  Request("closed early");
  ASSERT_TRUE(Tap("CloseAdvertButton"));
  RunSeconds(0.1);
  AdsManager::Instance().ShowInterstitialAd("harbour");
  // The shown interstitial is used up. Another is ready once it has been watched.
  EXPECT_FALSE(AdsManager::Instance().IsInterstitialReady());
  Watch();
  EXPECT_TRUE(AdsManager::Instance().IsInterstitialReady());
  EXPECT_TRUE(rewards.empty());
}

TEST_F(Adverts, TheButtonNeedsItsConditionAndAnAdvertOrTheRemoval) {
  bool isWanted = true;
  AdButton& button = *ui.View<AdButton>("Refresh");
  // The button needs this condition and, besides it, either a ready advert or the removal of
  // adverts. The steps below take these away and give them back one at a time.
  button.SetValidate([&] { return isWanted; });
  RunFrames();
  EXPECT_FALSE(button.IsInteractable());
  StartOnline();
  EXPECT_TRUE(button.IsInteractable());
  Reachability.IsOnline = false;
  RunSeconds(0.1);
  EXPECT_FALSE(button.IsInteractable());

  Monetizations().RemoveAds();
  EXPECT_TRUE(button.IsInteractable());
  Request("at once");
  // With adverts removed the reward comes without Watch, within the 0.1 seconds that Request runs.
  EXPECT_THAT(rewards, ElementsAre("at once"));
  isWanted = false;
  // Changing a plain variable notifies nobody, so the button is told to ask its condition again.
  button.RefreshButtonState();
  EXPECT_FALSE(button.IsInteractable());
}

TEST_F(Adverts, TheHubsRefillTurnsFreeWhenTheHourIsUp) {
  StartOnline();
  // The last refill was 3597.5 seconds ago, which leaves 2.5 of the hour's 3600. The countdown
  // drops the fraction and shows two seconds, and running 2.6 more passes the hour.
  Monetizations().SetShipAmmoLastAdWatchTime(DateTime::UtcNow().AddSeconds(-3597.5));
  Shots().ReloadAmmo(3);
  ui.View<AmmoWidget>(AmmoWidgetPlacement::Archipelago).Anchor(Ui::Anchor::Center);
  RunFrames();
  EXPECT_THAT(Texts(), ElementsAre("3"));

  Shots().Decrease(1);
  RunFrames();
  EXPECT_THAT(Texts(), ElementsAre("2", "Free reload in", "00:00:02"));
  RunSeconds(2.6);
  ASSERT_TRUE(Tap("AmmoWidget"));
  // The refill has to be saved before the game is killed, or the relaunch could not find it.
  WaitForSave();
  KillAndRelaunch();
  EXPECT_EQ(Shots().AmmoCount(), Ships().GetShip().GetTotalAmmo());
  EXPECT_EQ(Noted("ad_video"), 0);
}

TEST_F(Adverts, AClockTurnedBackMakesTheFreeRefillWaitNoMoreThanItsHour) {
  StartOnline();
  // A day ahead of the present would mean a wait of 25 hours if the difference were simply added
  // to the hour. The countdown is held to one hour.
  Monetizations().SetShipAmmoLastAdWatchTime(DateTime::UtcNow().AddSeconds(86400));
  Shots().ReloadAmmo(1);
  ui.View<AmmoWidget>(AmmoWidgetPlacement::Archipelago).Anchor(Ui::Anchor::Center);
  RunFrames();
  EXPECT_THAT(Texts(), ElementsAre("1", "Free reload in", "01:00:00"));
}

TEST_F(Adverts, ARefillAtSeaCostsAnAdvertThatMayOutlastTheScene) {
  StartOnline();
  Shots().ReloadAmmo(0);
  ui.View<AmmoWidget>(AmmoWidgetPlacement::Game);
  RunFrames();
  ASSERT_TRUE(Tap("AmmoWidget"));
  EXPECT_EQ(Shots().AmmoCount(), 0);
  // The widget goes with its scene while the advert is still playing, yet the refill must arrive
  // when the advert ends.
  Engine::World::Current().ClearScene();
  Watch();
  EXPECT_EQ(Shots().AmmoCount(), Ships().GetShip().GetTotalAmmo());
  EXPECT_EQ(Noted(R"("ad_location":"reload_ammo")"), 2);
}

}  // namespace
}  // namespace Brinehold
