#include "towers/SupportAnimation.h"

#include <algorithm>

#include "enemies/EnemyLayer.h"
#include "enemies/HealthBar.h"
#include "enemies/KillSequence.h"
#include "enemies/MoveEnemy.h"
#include "level/GameManagerBehavior.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/store/ProfileStore.h"
#include "scenekit/SoundManager.h"
#include "towers/DamageCredit.h"
#include "towers/RewardedAdGate.h"
#include "towers/ZeusWeapon.h"

namespace holdout {

SupportAnimation* SupportAnimation::InScene() {
    GameObject* object = GameObject::Find(kObjectName);
    return object ? object->GetComponent<SupportAnimation>() : nullptr;
}

void SupportAnimation::Start() {
    enemiesInRange.Clear();
    gameManager = GameManagerBehavior::Find();
    if (!_Animator) _Animator = gameObject().GetComponent<Animator>();
    if (_Animator)  // the animator may sit on another object that outlives this one
        _Animator->OnEvent("HideAnimation", [self = Ref<SupportAnimation>(this)] {
            if (SupportAnimation* strike = self.Get()) strike->HideAnimation();
        });
    bool affordable = ProfileStore::ReadInt("Gems") >= ZeusWeapon::kGemPrice || RewardedAdGate::IsReady();
    if (affordable && ZeusBtn_OrDropBombBtn) ZeusBtn_OrDropBombBtn->SetActive(true);
}

void SupportAnimation::OnDestroy() { StrikeAll(); }

void SupportAnimation::ShowAnimation() {
    if (_Animator) {
        _Animator->SetBool("On", true);
        _Animator->SetBool("Off", false);
    } else {
        // The strike is paid for by now: it goes on without its flash.
        Log::Warning("the lightning strike has no animator to show its flash");
    }
    StartRoutine(DropBomb());
}

void SupportAnimation::HideAnimation() {
    if (!_Animator) return;
    _Animator->SetBool("On", false);
    _Animator->SetBool("Off", true);
}

Routine SupportAnimation::DropBomb() {
    if (SoundManager* sounds = SoundManager::instance()) sounds->DropBomSound();
    co_await WaitForSeconds{kDropSeconds};
    ZeusWeapon::isTapZeus = true;
    co_await WaitForSeconds{kFirstStrikeSeconds};
    StartRoutine(DelaySpawner());
}

// One enemy a frame while the window is open; once it closes the routine waits for a window that
// does not open again this level.
Routine SupportAnimation::DelaySpawner() {
    for (;;) {
        co_await WaitUntil{[] { return ZeusWeapon::isTapZeus; }};
        GameObject* enemy = NextEnemy();
        if (!enemy) continue;
        enemiesInRange.Enter(*enemy);
        if (auto* walker = enemy->GetComponent<MoveEnemy>()) walker->OnDestroyZeus();
        StrikeAll();
    }
}

// An enemy killed earlier this frame is still tagged until its destruction: it is passed over.
GameObject* SupportAnimation::NextEnemy() {
    for (GameObject* enemy : GameObject::FindGameObjectsWithTag(kEnemyTag))
        if (!enemy->destroyPending()) return enemy;
    return nullptr;
}

void SupportAnimation::StrikeAll() {
    for (std::size_t i = 0; i < enemiesInRange.size(); ++i) {
        GameObject* enemy = enemiesInRange.At(i);
        if (!enemy) continue;
        if (auto* walker = enemy->GetComponent<MoveEnemy>()) walker->timeUnhideHealth = kShowHealthSeconds;
        float taken = 0;
        if (HealthBar* health = HealthBar::Of(*enemy)) {
            taken = std::max(health->currentHealth, 0.0f);
            health->currentHealth = 0;
        }
        RunKillSequence(*enemy, KillSteps::Strike());
        Credit(DamageSource::Strike(), taken, true);
    }
}

void SupportAnimation::OnEnemyDestroy(GameObject& enemy) { enemiesInRange.OnEnemyDestroy(enemy); }

}  // namespace holdout
