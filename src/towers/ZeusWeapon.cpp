/*
 * Carries the lightning button from its press to the strike. A press either takes the gems and
 * launches at once, or asks for a rewarded advertisement whose callback launches later. Both paths
 * end in Launch, which locks the button, and that lock tells a late callback that the strike is
 * already spent.
 */
#include "towers/ZeusWeapon.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/store/ProfileStore.h"
#include "platform/ui/Button.h"
#include "scenekit/SoundManager.h"
#include "towers/RewardedAdGate.h"
#include "towers/SupportAnimation.h"

namespace holdout {
namespace {

void Show(GameObject* label, bool shown) {
    if (label) label->SetActive(shown);
}

}  // namespace

void ZeusWeapon::Awake() { TakeInstance(); }

void ZeusWeapon::OnDestroy() { LeaveInstance(); }

void ZeusWeapon::OnEnable() {
    // Gems come before the advertisement: with 7 or more the price is shown even if an
    // advertisement is ready.
    if (ProfileStore::ReadInt("Gems") >= kGemPrice) {
        Show(Gems, true);
        Show(Free, false);
    } else if (RewardedAdGate::IsReady()) {
        Show(Gems, false);
        Show(Free, true);
    }
    FireButtonTrigger("On");
}

void ZeusWeapon::Start() {
    if (ZeusBtn) ZeusBtn->SetInteractable(true);
    // The flag is static and outlives the scene, so a window still open when an earlier level
    // ended is closed here.
    isTapZeus = false;
}

void ZeusWeapon::Update() {
    if (!isTapZeus) return;
    CountTime += Time::deltaTime();
    if (CountTime > TimeAttack) isTapZeus = false;
}

void ZeusWeapon::ZeusWeaponClicked() {
    if (SoundManager* sounds = SoundManager::instance()) sounds->OnClick_btnScroll();
    int gems = ProfileStore::ReadInt("Gems");
    if (gems < kGemPrice) {
        isClickRewardedAds = 1;
        RewardedAdGate::Show();
        return;
    }
    // The payment is written and flushed before the strike starts; 9 gems leave 2.
    ProfileStore::WriteInt("Gems", gems - kGemPrice);
    ProfileStore::Flush();
    Launch();
}

// An advertisement asked for in an earlier level may end after this level's strike was paid
// with gems: the strike stays once per level.
void ZeusWeapon::RewardedAdCallBack() {
    // Cleared before the lock is tested, so the request stops being pending even when no strike
    // follows.
    isClickRewardedAds = 0;
    if (ZeusBtn && !ZeusBtn->interactable()) return;
    Launch();
}

void ZeusWeapon::Launch() {
    FireButtonTrigger("Off");
    if (ZeusBtn) ZeusBtn->SetInteractable(false);
    if (SupportAnimation* strike = SupportAnimation::InScene()) strike->ShowAnimation();
    Show(Gems, false);
    Show(Free, false);
}

void ZeusWeapon::FireButtonTrigger(const char* trigger) {
    if (GameObject* button = GameObject::Find(kButtonName))
        if (auto* animator = button->GetComponent<Animator>()) animator->SetTrigger(trigger);
}

}  // namespace holdout
