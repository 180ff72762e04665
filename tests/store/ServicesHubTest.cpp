// The services hub in the real menu: who a rewarded advertisement pays, the game's speed and
// sound after any advertisement, the leaderboards, the local notifications on a clock of the
// test's and the rating dialog.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/scenes/LeaderboardScreen.h"
#include "app/scenes/RatingDialog.h"
#include "menus/MenuFixture.h"
#include "menus/SceneShopController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/device/DesktopDevice.h"
#include "platform/services/DesktopNotifications.h"
#include "platform/services/LocalLeaderboards.h"
#include "platform/services/NotificationPresenter.h"
#include "platform/services/OncePerVersionPrompt.h"
#include "scenekit/SoundManager.h"
#include "store/AllServicesControls.h"
#include "store/ShopCoins.h"
#include "towers/ZeusWeapon.h"

namespace holdout::testing {
namespace {

struct ServicesHub : MenuFixture {
    // The coin store open over the menu, 10 gems and 100 coins, no request pending.
    void OpenStore() {
        ProfileStore::WriteInt("FirstOnApp", 1);
        // These flags are static and some cases leave one set, as the lightning case does, so they
        // are cleared before each use.
        ShopCoins::isClickFreeCoins = SceneShopController::isWatchVideoAds = ZeusWeapon::isClickRewardedAds = 0;
        Show("panel_ShopCoins");
        ProfileStore::WriteInt("Gems", 10);
        ProfileStore::WriteInt("Money", 100);
        // Flushed here so that the later check for unsaved writes judges only what the
        // advertisement's outcome wrote.
        ProfileStore::Flush();
        ASSERT_NE(AllServicesControls::Instance(), nullptr);
    }
    // One shared object serves all these tests, so its counts carry over until Clear() is called.
    StandInServices& ads = StandInServices::Shared();
};

// One row gives the requests pending before the outcome, whether the advertisement was watched,
// and the state expected afterwards.
struct AdCase {
    const char* name;
    int gemsFlag, coinsFlag, lightningFlag;
    bool watched;
    // Starts at 10; a watched advertisement adds 5 when the upgrade shop is waiting.
    int gems;             // after the outcome
    bool coinsDrawn;      // the free-coins reward screen opened
    int flagsAfter[3];    // upgrade shop, coin store, lightning
    // Loads counted since Clear(): one after a skip, none after a completion.
    int newAdsRequested;
};

TEST_F(ServicesHub, ARewardedAdvertisementPaysEveryScreenWaitingAndASkipPaysNobody) {
    const AdCase cases[] = {
        {"both shop screens waiting", 1, 1, 0, true, 15, true, {0, 0, 0}, 0},
        {"only the upgrade shop", 1, 0, 0, true, 15, false, {0, 0, 0}, 0},
        {"nobody waiting", 0, 0, 0, true, 10, false, {0, 0, 0}, 0},
        // No lightning button outside a level: nothing to strike, the request stays.
        {"lightning, no level in play", 0, 0, 1, true, 10, false, {0, 0, 1}, 0},
        {"skipped with all three waiting", 1, 1, 1, false, 10, false, {0, 0, 0}, 1},
    };
    for (const AdCase& c : cases) {
        SCOPED_TRACE(c.name);
        OpenStore();
        // Must come before the outcome is reported, or loads from earlier cases would be counted
        // in this one.
        ads.Clear();
        SceneShopController::isWatchVideoAds = c.gemsFlag;
        ShopCoins::isClickFreeCoins = c.coinsFlag;
        ZeusWeapon::isClickRewardedAds = c.lightningFlag;
        if (c.watched) ads.rewardedAdCompleted();
        else ads.rewardedAdSkipped();
        // In the first case this finds the gems flag already cleared; paying again would give 20
        // gems instead of 15. After a skip it shows that the requests really were withdrawn.
        ads.rewardedAdCompleted();  // a stray second completion pays nothing more
        EXPECT_EQ(ProfileStore::ReadInt("Gems"), c.gems);
        EXPECT_EQ(Shown("rewardUI"), c.coinsDrawn);
        EXPECT_EQ(ProfileStore::ReadInt("Money"), 100) << "free coins are credited by their count-up only";
        EXPECT_EQ(SceneShopController::isWatchVideoAds, c.flagsAfter[0]);
        EXPECT_EQ(ShopCoins::isClickFreeCoins, c.flagsAfter[1]);
        EXPECT_EQ(ZeusWeapon::isClickRewardedAds, c.flagsAfter[2]);
        EXPECT_EQ(ads.rewardedAdLoads(), c.newAdsRequested);
        EXPECT_FALSE(db->hasUnsavedWrites());
    }
}

TEST_F(ServicesHub, AfterAnyAdvertisementTheGameRunsAtNormalSpeedWithThePlayersSound) {
    OpenStore();
    // Sound and music are set to opposite values, so mixing up the two settings would show in the
    // volumes.
    ProfileStore::WriteInt("Sound", 0);
    ProfileStore::WriteInt("Music", 1);
    SoundManager& sounds = *SoundManager::instance();
    for (const char* outcome : {"rewarded completed", "rewarded skipped", "interstitial completed"}) {
        SCOPED_TRACE(outcome);
        // Stops the game as if for an advertisement, so the return to speed 1 has to come from the
        // outcome.
        Time::SetTimeScale(0);
        // 0.5 is neither of the expected volumes, so each source must really have been written to
        // pass.
        for (AudioSource* source : {sounds.efxSource, sounds.enemySource, sounds.musicSource}) source->SetVolume(0.5f);
        std::string which = outcome;
        if (which == "rewarded completed") ads.rewardedAdCompleted();
        else if (which == "rewarded skipped") ads.rewardedAdSkipped();
        else ads.interstitialAdCompleted();
        EXPECT_EQ(Time::timeScale(), 1.0f);
        EXPECT_EQ(sounds.efxSource->volume(), 0.0f);
        EXPECT_EQ(sounds.enemySource->volume(), 0.0f);
        EXPECT_EQ(sounds.musicSource->volume(), 1.0f);
    }
}

// The desktop's game services and notifications on the test's profile and clock.
struct DesktopHub : MenuFixture {
    struct Presented : NotificationPresenter {
        // Records the texts instead of showing them, and reports each one as presented.
        bool Present(const std::string& title, const std::string& body) override {
            seen.emplace_back(title, body);
            return true;
        }
        std::vector<std::pair<std::string, std::string>> seen;
    } presenter;
    // Counted in seconds. Running frames does not move it, so nothing falls due until a test
    // changes it.
    long long now = 1'800'000'000;
    std::unique_ptr<LocalLeaderboards> boards;

    void SetUp() override {
        MenuFixture::SetUp();
        // Reads the member at each call, so one assignment moves the time for leaderboards and
        // notifications together.
        auto clock = [this] { return now; };
        boards = std::make_unique<LocalLeaderboards>(db->leaderboards(), clock,
                                                     LocalLeaderboards::Screens{[] { OpenLeaderboardScreen(); }, {}});
        GameServices::Install(boards.get());
        LocalNotifications::Install(&engine.AddSystem<DesktopNotifications>(db->notifications(), clock, presenter));
        ProfileStore::WriteInt("FirstOnApp", 1);
    }
    void TearDown() override {
        // The boards were built over the database's leaderboard store, so they go before the base
        // fixture is torn down.
        boards.reset();
        MenuFixture::TearDown();
    }
    // The clock moved on to `at`, and a frame ran.
    void At(long long at) {
        now = at;
        RunFor(1.0 / 60);
    }
    std::vector<ScheduledNotification> Waiting() const { return db->notifications().All(); }
    // The hub gone and made again with the menu, as at the game's next start.
    void RestartHub() {
        Destroy(AllServicesControls::Instance()->gameObject());
        RunFor(1.0 / 60);
        // The clock stands still during a restart, so a due time set by the new hub is measured
        // from the same moment.
        Open();
        RunFor(0.1);
    }
};

TEST_F(DesktopHub, OpeningTheLeaderboardsReportsTheSixCurrentValues) {
    ProfileStore::WriteInt("Money", 1234);
    ProfileStore::WriteInt("WinEasy", 4);
    ProfileStore::WriteInt("CountLevelPass", 6);
    Show("panel_Map");
    Click("btn_Ranking");
    std::vector<LeaderboardStanding> standings = db->leaderboards().Standings();
    ASSERT_EQ(standings.size(), 6u);
    const char* boardsInOrder[] = {"Win_Times_Hard_Mode", "Win_Times_Medium_Mode", "Win_Times_Easy_Mode",
                                   "Total_Level_Completed", "Total_Win_Times", "Total_Coins"};
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(standings[i].board, boardsInOrder[i]);
    EXPECT_EQ(standings[5].current, 1234) << "the balance now, not coins ever earned";
    EXPECT_EQ(standings[5].bestAt, now);
    EXPECT_TRUE(Shown("LeaderboardsCanvas"));
    EXPECT_EQ(Text("Total_Coins/text_Current"), "1,234");
    EXPECT_EQ(Text("Win_Times_Easy_Mode/text_Best"), "4");
    EXPECT_EQ(Text("Win_Times_Hard_Mode/text_Current"), "0");
    EXPECT_TRUE(Logged("Clicked Leaderboard_____________________________________________"));

    // A smaller balance on the second visit tells the two texts apart: current drops to 30 while
    // best stays at 1,234.
    ProfileStore::WriteInt("Money", 30);
    now += 60;
    Click("btn_CloseLeaderboards");
    EXPECT_FALSE(Shown("LeaderboardsCanvas"));
    Click("btn_Ranking");
    EXPECT_EQ(Text("Total_Coins/text_Current"), "30");
    EXPECT_EQ(Text("Total_Coins/text_Best"), "1,234");
}

TEST_F(DesktopHub, WithoutSignedInGameServicesReportsAreDroppedAndTheRankingButtonSignsIn) {
    GameServices::Install(nullptr);
    StandInGameServices::Shared().Clear();
    Show("panel_Map");
    // Compared as a difference, because the menu may already have asked for a sign-in while
    // opening.
    int before = StandInGameServices::Shared().initializations();
    Click("btn_Ranking");
    EXPECT_EQ(StandInGameServices::Shared().initializations(), before + 1);
    EXPECT_TRUE(db->leaderboards().Standings().empty());
    EXPECT_FALSE(Shown("LeaderboardsCanvas"));
}

TEST_F(DesktopHub, TheRepeatingNotificationIsDueEightHoursAfterStartThenDailyAndTheRewardOneOnce) {
    const long long start = now, hour = 3600, day = 24 * hour;
    Open();
    RunFor(0.1);
    ASSERT_EQ(Waiting().size(), 1u);
    EXPECT_EQ(Waiting()[0].category, "notification.category.dailyplay");
    EXPECT_EQ(Waiting()[0].dueAt, start + 8 * hour);
    // Asked for by hand, since the hub's start schedules only the repeating one. It is expected at
    // start + 12 hours.
    AllServicesControls::Instance()->ScheduleLocalDailyRewarded();

    // One second early, to show that the due time is a lower bound; the next step lands on it
    // exactly.
    At(start + 8 * hour - 1);
    EXPECT_TRUE(presenter.seen.empty());
    At(start + 8 * hour);
    ASSERT_EQ(presenter.seen.size(), 1u);
    EXPECT_EQ(presenter.seen[0], std::make_pair(std::string("The world needs a hero"),
                                                std::string("Defeat the zombie wave that is flooding the world")));
    At(start + 12 * hour);
    ASSERT_EQ(presenter.seen.size(), 2u);
    EXPECT_EQ(presenter.seen[1], std::make_pair(std::string("Daily Reward"), std::string("Claim Now")));
    // A second short of the full day adds nothing. The next two steps add one each, which takes
    // the two already seen to four.
    At(start + 8 * hour + day - 1);
    At(start + 8 * hour + day);
    At(start + 8 * hour + 2 * day);
    EXPECT_EQ(presenter.seen.size(), 4u) << "daily, and the reward only once";
    // Only the repeating one is left; the reward was dropped once shown.
    ASSERT_EQ(Waiting().size(), 1u);

    RestartHub();
    RestartHub();
    ASSERT_EQ(Waiting().size(), 1u) << "scheduled again at each start, never piled up";
    // The clock stands at start + 56 hours, so the new due time is start + 64. The old schedule
    // would have come round at start + 80, so the restart replaced it.
    EXPECT_EQ(Waiting()[0].dueAt, now + 8 * hour);
}

TEST_F(DesktopHub, ANotificationDueWhileTheGameWasClosedIsShownOnceAtTheNextStart) {
    // Stored before the menu opens and already an hour overdue, as if left over from an earlier
    // run.
    db->notifications().Schedule({"notification.category.dailyreward", "Daily Reward", "Time to try your luck",
                                  "Claim Now", now - 3600, 0});
    Open();
    RunFor(0.5);
    ASSERT_EQ(presenter.seen.size(), 1u);
    EXPECT_EQ(presenter.seen[0].first, "Daily Reward");
    // The overdue entry is gone after being shown, and the one waiting was scheduled by the hub's
    // own start.
    ASSERT_EQ(Waiting().size(), 1u);
    EXPECT_EQ(Waiting()[0].category, "notification.category.dailyplay");
}

TEST_F(DesktopHub, TheRatingDialogShowsOncePerVersionAndRateOpensOnlyAnHttpsStorePage) {
    std::vector<std::string> opened;
    // Collects the addresses instead of opening a browser, and reports each as opened.
    Device::Install(std::make_unique<DesktopDevice>([&](const std::string& url) {
        opened.push_back(url);
        return true;
    }));
    auto prompt = std::make_unique<OncePerVersionPrompt>("1.0", [] { ShowRatingDialog(); });
    ReviewPrompt::Install(prompt.get());
    Show("panel_Map");
    AllServicesControls& hub = *AllServicesControls::Instance();
    hub.RequestRating();
    RunFor(0.1);
    ASSERT_TRUE(Shown("RatingCanvas"));
    Click("btn_RateLater");
    EXPECT_FALSE(Shown("RatingCanvas"));
    hub.RequestRating();
    RunFor(0.1);
    EXPECT_FALSE(Shown("RatingCanvas")) << "once for this version";
    // The version is the only thing that changes here, so it must be what lets the dialog show
    // again.
    prompt = std::make_unique<OncePerVersionPrompt>("1.1", [] { ShowRatingDialog(); });
    ReviewPrompt::Install(prompt.get());
    hub.RequestRating();
    RunFor(0.1);
    ASSERT_TRUE(Shown("RatingCanvas")) << "a new version asks once more";

    for (const char* refused : {"", "http://store.example/holdout", "https://", "javascript:alert(1)"}) {
        hub.UrlStore = refused;
        hub.RateClicked();
    }
    EXPECT_TRUE(opened.empty());
    hub.UrlStore = "https://store.example/holdout";
    // Goes through the real button this time: one address is opened and the dialog closes.
    Click("btn_RateNow");
    EXPECT_EQ(opened, std::vector<std::string>{"https://store.example/holdout"});
    EXPECT_FALSE(Shown("RatingCanvas"));
    prompt.reset();
    // The device installed above holds a reference to the local list, so it is replaced before
    // that list goes out of scope.
    Device::Install(std::make_unique<DesktopDevice>());
}

}  // namespace
}  // namespace holdout::testing
