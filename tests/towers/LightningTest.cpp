// The lightning button and its strike in a level: paying with gems, the free strike after a
// rewarded advertisement, and the strike's window on the game clock.
#include <gtest/gtest.h>

#include <optional>

#include "enemies/HealthBar.h"
#include "enemies/LevelFixture.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorControllerLibrary.h"
#include "platform/render/TextRenderer.h"
#include "platform/services/SimulatedAdServices.h"
#include "platform/ui/Button.h"
#include "store/AllServicesControls.h"
#include "towers/RewardedAdGate.h"
#include "towers/SupportAnimation.h"
#include "towers/ZeusWeapon.h"

namespace holdout::testing {
namespace {

// Holds the button, its strike and both animators for a level that StartWith lays out. A test that
// wants advertisements installs them before StartWith, because the button's first appearance
// depends on whether one is ready.
struct Lightning : LevelFixture {
    ZeusWeapon* weapon = nullptr;
    Button* button = nullptr;
    SupportAnimation* strike = nullptr;
    Animator *buttonAnimator = nullptr, *flashAnimator = nullptr;

    void SetUp() override {
        LevelFixture::SetUp();
        // The shared services and the two static fields outlive a test, so a pending request or an
        // open window would otherwise leak into the next one.
        StandInServices::Shared().Clear();
        ZeusWeapon::isTapZeus = false;
        ZeusWeapon::isClickRewardedAds = 0;
    }
    void UseSimulatedAds() {
        MobileServices::Install(&engine.AddSystem<SimulatedAdServices>(engine.clock()));
    }

    static Animator* Animate(GameObject& object, const char* controller) {
        auto loaded = AnimatorControllerLibrary::Shared().Get(controller);
        EXPECT_NE(loaded.controller, nullptr) << controller;
        return &object.AddComponent<Animator>(loaded.controller);
    }

    // The level with `gems` in the profile, its button and strike as the level scene lays them out.
    void StartWith(int gems) {
        // The gems are written before the level starts, since the button decides from them whether
        // to appear.
        ProfileStore::WriteInt("Gems", gems);
        StartLevel(1, 1);
        // The services hub pays the free strike, as the game routes it.
        AllServicesControls::RouteReward(AllServicesControls::kFreeLightning, ZeusWeapon::isClickRewardedAds,
                                         &RewardedAdGate::PayFreeStrike);
        scene->CreateObject("AllServicesControls").AddComponent<AllServicesControls>();
        GameObject& zeus = scene->CreateObject(ZeusWeapon::kButtonName);
        // The object stays inactive while its components are added and connected, so nothing runs
        // with half of its references set. The strike activates it later.
        zeus.SetActive(false);
        buttonAnimator = Animate(zeus, "ZeusBtn");
        button = &zeus.AddComponent<Button>();
        weapon = &zeus.AddComponent<ZeusWeapon>();
        weapon->ZeusBtn = button;
        weapon->Gems = &scene->CreateObject("Gems", &zeus.transform());
        weapon->Free = &scene->CreateObject("Free", &zeus.transform());
        weapon->Free->SetActive(false);
        // The press is wired by hand here, so Press() and a direct call of ZeusWeaponClicked take
        // the same route.
        button->onClick.Add([this] { weapon->ZeusWeaponClicked(); });
        GameObject& flash = scene->CreateObject(SupportAnimation::kObjectName);
        for (const char* part : {"Flash", "Bolt1", "Bolt2", "Bolt3"}) scene->CreateObject(part, &flash.transform());
        flashAnimator = Animate(flash, "LightningStrike");
        strike = &flash.AddComponent<SupportAnimation>();
        strike->ZeusBtn_OrDropBombBtn = &zeus;
        Frames(2);  // the strike reveals the button, which starts a frame later
    }

    bool Shown(const GameObject* label) const { return label->activeSelf(); }
    void SpawnEnemies(const char* kind, int n) {
        for (int i = 0; i < n; ++i) SpawnEnemyOn(kind, Path({{-11, 0}, {11, 0}}));
        Frame();
    }
};

TEST_F(Lightning, SevenGemsPayForOneStrikeAndLockTheButton) {
    StartWith(7);
    ASSERT_TRUE(button->gameObject().activeSelf()) << "affordable: shown at level start";
    EXPECT_TRUE(Shown(weapon->Gems));
    EXPECT_FALSE(Shown(weapon->Free));
    EXPECT_TRUE(button->interactable());
    EXPECT_EQ(buttonAnimator->stateName(), "On") << "revealed with its entrance";

    // Exactly the price is available, so the payment has to bring the gems to 0 and not be
    // refused.
    button->Press();
    EXPECT_EQ(ProfileStore::ReadInt("Gems"), 0);
    EXPECT_FALSE(ProfileStore::Current().hasUnsavedWrites()) << "the payment is saved at once";
    EXPECT_FALSE(button->interactable());
    EXPECT_FALSE(Shown(weapon->Gems));
    EXPECT_FALSE(Shown(weapon->Free));
    // The animators change state on an update, so their names are read a frame after the press.
    Frame();
    EXPECT_EQ(buttonAnimator->stateName(), "Off");
    EXPECT_EQ(flashAnimator->stateName(), "On");

    // With 20 gems another strike would be affordable, so only the lock can be what stops the
    // second press.
    ProfileStore::WriteInt("Gems", 20);
    button->Press();  // locked: no second strike, no second payment
    EXPECT_EQ(ProfileStore::ReadInt("Gems"), 20);
    // A locked button must not fall back to asking for an advertisement either.
    EXPECT_EQ(StandInServices::Shared().rewardedAdsRequested(), 0);
}

TEST_F(Lightning, SixGemsOnlyAskForAnAdvertisementAndASkipWithdrawsTheRequest) {
    StartWith(6);
    EXPECT_FALSE(button->gameObject().activeSelf()) << "no gems and no advertisement: nothing to offer";
    // The hidden button cannot be pressed by a player, so the handler is called directly to reach
    // the branch without enough gems.
    weapon->ZeusWeaponClicked();
    EXPECT_EQ(StandInServices::Shared().rewardedAdsRequested(), 1);
    EXPECT_EQ(ZeusWeapon::isClickRewardedAds, 1);
    EXPECT_EQ(ProfileStore::ReadInt("Gems"), 6);
    EXPECT_TRUE(button->interactable());
    // A strike would open its window after half a second, so 1.5 seconds are enough to show that
    // the request alone starts none.
    RunFor(1.5);
    EXPECT_FALSE(ZeusWeapon::isTapZeus);
    EXPECT_EQ(flashAnimator->stateName(), "Off");

    // Skipping sets the request back to 0, and that is what makes the completion reported
    // afterwards ineffective.
    StandInServices::Shared().rewardedAdSkipped();
    EXPECT_EQ(ZeusWeapon::isClickRewardedAds, 0);
    StandInServices::Shared().rewardedAdCompleted();  // an outcome nobody waits for pays nothing
    EXPECT_TRUE(button->interactable());
}

TEST_F(Lightning, ASimulatedAdvertisementEndsAfterThreeSecondsAndStrikesForFree) {
    // Comes before StartWith, so that an advertisement is already on offer when the button first
    // decides whether to show.
    UseSimulatedAds();
    StartWith(0);
    ASSERT_TRUE(button->gameObject().activeSelf()) << "an advertisement is ready";
    EXPECT_FALSE(Shown(weapon->Gems));
    EXPECT_TRUE(Shown(weapon->Free));
    SpawnEnemies("1Enemy", 3);
    // Taken before the strike because the enemies are gone when the damage is compared.
    float fullHealth = HealthBar::Of(*GameObject::FindWithTag("Enemy"))->currentHealth;

    button->Press();
    EXPECT_EQ(ZeusWeapon::isClickRewardedAds, 1);
    // Stops 0.1 s short of the end; the 0.2 s that follow then cross it with the game clock
    // standing still.
    RunFor(SimulatedAdServices::kAdSeconds - 0.1);
    EXPECT_TRUE(button->interactable()) << "still watching";
    engine.clock().SetTimeScale(0);  // the advertisement runs on real time, also while paused
    RunFor(0.2);
    EXPECT_EQ(ZeusWeapon::isClickRewardedAds, 0);
    EXPECT_FALSE(button->interactable());
    // The strike itself runs on the game clock, so it makes no progress until time moves again.
    engine.clock().SetTimeScale(1);
    // The window opens after 0.5 s, the first kill waits another 0.2 s, and three enemies fall one
    // per frame, so all of them are dead well within 1.5 s.
    RunFor(1.5);
    EXPECT_EQ(gm->KillInLevel(), 3);
    EXPECT_EQ(ProfileStore::ReadInt("Gems"), 0);
    // The results give the strike its own row, with the health it took.
    ASSERT_EQ(gm->results.byType().size(), 1u);
    const TypeResult& struck = gm->results.byType()[0];
    EXPECT_EQ(struck.title, "LIGHTNING");
    EXPECT_EQ(struck.kills, 3);
    EXPECT_FLOAT_EQ(struck.damage, 3 * fullHealth);
}

// Per frame after the press: whether the window is open and how many enemies died.
struct Timeline {
    // An empty value means the moment was never seen, which keeps it apart from an event at time
    // 0.
    std::optional<double> opened, firstKill, closed;
    int mostKillsInAFrame = 0;
};

TEST_F(Lightning, TheWindowOpensHalfASecondAfterThePressAndKillsOneEnemyAFrameWithoutSplitting) {
    StartWith(7);
    // At one kill per frame, 40 enemies take about 0.67 s. That is a long enough run to expose a
    // frame with two kills.
    constexpr int kEnemies = 40;
    SpawnEnemies("9Enemy", kEnemies);
    int moneyBefore = gm->MONEY();
    button->Press();
    double pressed = Time::time();

    Timeline seen;
    // The counter is read again at the start of each round, so the difference taken after the
    // frame is the number of kills in that frame alone.
    for (int kills = gm->KillInLevel(); Time::time() - pressed < 5; kills = gm->KillInLevel()) {
        Frame();
        double now = Time::time() - pressed;
        if (ZeusWeapon::isTapZeus && !seen.opened) seen.opened = now;
        // Closing counts only after an opening, otherwise the half second before the window would
        // be recorded as its end.
        if (!ZeusWeapon::isTapZeus && seen.opened && !seen.closed) seen.closed = now;
        int killed = gm->KillInLevel() - kills;
        if (killed > 0 && !seen.firstKill) seen.firstKill = now;
        seen.mostKillsInAFrame = std::max(seen.mostKillsInAFrame, killed);
    }
    constexpr double kFrame = 1.0 / 60;
    ASSERT_TRUE(seen.opened && seen.firstKill && seen.closed);
    EXPECT_NEAR(*seen.opened, SupportAnimation::kDropSeconds, kFrame);
    // The window is looked at once a frame, from the frame after the 0.2 s wait ends.
    EXPECT_GE(*seen.firstKill - *seen.opened, SupportAnimation::kFirstStrikeSeconds - 1e-4);
    // Two frames of slack: one for noticing that the wait is over and one for the strike in the
    // following frame.
    EXPECT_LE(*seen.firstKill - *seen.opened, SupportAnimation::kFirstStrikeSeconds + 2 * kFrame + 1e-4);
    EXPECT_NEAR(*seen.closed - *seen.opened, weapon->TimeAttack, 1.5 * kFrame);
    EXPECT_EQ(seen.mostKillsInAFrame, 1);
    // The count equals the number spawned, so neither a survivor nor a child of a split is hidden
    // in it.
    EXPECT_EQ(gm->KillInLevel(), kEnemies) << "a struck splitter leaves no children to kill";
    EXPECT_EQ(CountNamed("9MiniEnemy(Clone)"), 0u);
    EXPECT_GT(gm->MONEY(), moneyBefore) << "struck enemies pay";
    EXPECT_TRUE(strike->enemiesInRange.empty()) << "every struck enemy left the list when destroyed";
}

TEST_F(Lightning, AStruckEnemyLeavesItsLightningAndItsValueRisingWhereItStood) {
    StartWith(7);
    GameObject& enemy = SpawnEnemyOn("1Enemy", Path({{-2, 0}, {11, 0}}));
    ObjectRef ref(enemy);
    button->Press();
    Vec2 at;
    // The time limit ends the loop if no strike comes, and the assertion after it then reports the
    // living enemy.
    while (ref.Alive() && Time::time() < 5) {
        // Recorded before each frame, so it holds the last position seen alive. At 1.5 units a
        // second the enemy moves 0.025 in a frame, which the 0.05 tolerance below covers.
        at = enemy.transform().position();
        Frame();
    }
    ASSERT_FALSE(ref.Alive());
    GameObject* bolt = GameObject::Find("ZeusEffect(Clone)");
    ASSERT_NE(bolt, nullptr);
    EXPECT_NEAR(Vec2::Distance(bolt->transform().position(), at), 0, 0.05f);
    GameObject* popup = GameObject::Find("MONEYBonus(Clone)");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetComponentInChildren<TextRenderer>()->text, "+10");
    float y = popup->transform().position().y;
    // Six frames at 3.5 units a second are a rise of 0.35.
    Frames(6);
    EXPECT_NEAR(popup->transform().position().y - y, 3.5f * 6 / 60, 0.01f) << "drifts up 3.5 units a second";
}

TEST_F(Lightning, AWindowThatClosedDoesNotStrikeAgain) {
    StartWith(7);
    button->Press();
    // Long enough for the whole strike to pass, which the next line confirms before new enemies
    // appear.
    RunFor(4);
    ASSERT_FALSE(ZeusWeapon::isTapZeus);
    SpawnEnemies("1Enemy", 2);
    ASSERT_EQ(flashAnimator->stateName(), "Off");
    // Delivers the reward directly, without a request pending, in a level whose strike has been
    // used.
    weapon->RewardedAdCallBack();  // a late advertisement asked for in an earlier level
    RunFor(1.5);
    // The two enemies spawned after the window closed must survive, so neither the old window nor
    // the late reward may reach them.
    EXPECT_EQ(gm->KillInLevel(), 0);
    EXPECT_EQ(flashAnimator->stateName(), "Off") << "no second strike";
    EXPECT_EQ(ZeusWeapon::isClickRewardedAds, 0);
}

}  // namespace
}  // namespace holdout::testing
