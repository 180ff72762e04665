/*
 * Runs a reward as one routine, CountUp, which waits in turn for the shake and the burst, shows
 * one number a frame, adds the whole value to the stored balance in one write and then plays the
 * celebration. isRewarding is the lock that Reward, Close and the routine share. CountUp takes it
 * at the start and releases it before its last wait, so the player can close the screen during the
 * final second before it closes itself.
 */
#include "store/RewardUIController.h"

#include <algorithm>
#include <string>

#include "common/RandomCenter.h"
#include "common/RequiredField.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/store/ProfileStore.h"
#include "platform/ui/Label.h"
#include "scenekit/SceneUi.h"
#include "scenekit/SoundManager.h"
#include "store/Balance.h"
#include "store/CoinText.h"
#include "store/RewardBurstAnimation.h"

namespace holdout {
namespace {

constexpr float kShakeSeconds = 2;
constexpr float kShakeStep = 0.07f;
constexpr float kMaxTilt = 10;  // degrees either way
constexpr float kMinShakeScale = 0.9f;
constexpr float kMaxShakeScale = 1.3f;
constexpr float kBurstSeconds = 0.15f;
constexpr float kBurstBlendSeconds = 0.2f;  // longer than the burst: it stops short of full size
constexpr float kBurstScale = 20;

}  // namespace

// The routine ends with its object; a count-up cut off that way must not block the next one.
void RewardUIController::OnDisable() { isRewarding = false; }

void RewardUIController::Reward(int value) {
    if (isRewarding) return;
    StartRoutine(CountUp(value));
}

void RewardUIController::Close() {
    if (isRewarding) return;
    // The screen is already inactive when RewardUIClosed is raised, so handlers see it hidden.
    gameObject().SetActive(false);
    RewardUIClosed();
    PlayClickSound();
    SetShown(rewardUIBG, false);
}

Routine RewardUIController::CountUp(int value) {
    RewardUIOpened();
    isRewarding = true;
    for (const ObjectRef* part : {&congratsText, &reward, &sunburst}) SetShown(*part, false);
    SetShown(animatedGiftBox, true);
    co_await ShakeGiftBox();
    co_await BurstGiftBox();
    SetShown(animatedGiftBox, false);
    SetShown(reward, true);
    SetShown(coinIcon, true);

    // The label only shows progress and credits nothing: a value of 50 takes 50 frames. Zero or
    // less skips the loop, leaves the label as it was and still passes through the balance write
    // below.
    for (int i = 1; i <= value; ++i) {
        if (Label* text = Require(*this, rewardText, "rewardText")) text->text = std::to_string(i);
        co_await NextFrame{};
    }
    ProfileStore::WriteInt("Money", AddToBalance(ProfileStore::ReadInt("Money"), value));
    ProfileStore::Flush();
    co_await WaitForSeconds(0.2f);

    if (SoundManager* sounds = SoundManager::instance()) sounds->SoundTakeMONEY();
    SetShown(congratsText, true);
    SetShown(sunburst, true);
    if (RewardBurstAnimation* burst = RewardBurstAnimation::Instance()) burst->ShowStartAnimation();
    if (GameObject* shown = reward.Get(); shown && animateReward)
        if (Animator* animator = shown->GetComponent<Animator>()) animator->SetTrigger("Reward");
    co_await WaitForSeconds(1);

    isRewarding = false;
    co_await WaitForSeconds(1);
    CoinTexts::Refresh();
    if (gameObject().activeSelf()) Close();
}

Routine RewardUIController::ShakeGiftBox() {
    RandomCenter& random = RandomCenter::Instance();
    float start = Time::time();
    while (Time::time() - start < kShakeSeconds) {
        if (GameObject* box = animatedGiftBox.Get()) {
            // Tilt and scale are set outright, not added to the last ones, so the box cannot drift
            // over the steps. The two axes are drawn separately, which squashes or stretches it.
            box->transform().SetLocalRotation(random.GetFloatRange(-kMaxTilt, kMaxTilt));
            float x = random.GetFloatRange(kMinShakeScale, kMaxShakeScale);
            box->transform().SetLocalScale({x, random.GetFloatRange(kMinShakeScale, kMaxShakeScale)});
        }
        co_await WaitForSeconds(kShakeStep);
    }
}

Routine RewardUIController::BurstGiftBox() {
    float start = Time::time();
    GameObject* box = animatedGiftBox.Get();
    Vec2 from = box ? box->transform().localScale() : Vec2{1, 1};
    while (Time::time() - start < kBurstSeconds) {
        // Progress is measured against the 0.2 s blend while the loop ends at 0.15 s, so t stays
        // below 0.75: a box starting at scale 1 grows to less than 1 + 19 * 0.75 = 15.25.
        float t = std::clamp((Time::time() - start) / kBurstBlendSeconds, 0.0f, 1.0f);
        if (GameObject* b = animatedGiftBox.Get()) b->transform().SetLocalScale(from + (Vec2{kBurstScale, kBurstScale} - from) * t);
        co_await NextFrame{};
    }
}

}  // namespace holdout
