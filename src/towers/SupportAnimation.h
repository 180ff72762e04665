#pragma once
// The lightning strike: a flash over the field, then, while the strike window is open
// (ZeusWeapon::isTapZeus), one enemy killed every frame. Each struck enemy is kept in the strike
// list until it is destroyed, at the end of the frame it was struck in.

#include "platform/core/Component.h"
#include "towers/EnemyRangeList.h"

namespace holdout {

class Animator;
class GameManagerBehavior;

class SupportAnimation final : public Component {
public:
    static constexpr const char* kObjectName = "LightningStrike";
    static constexpr float kDropSeconds = 0.5f;        // from the press to the window opening
    static constexpr float kFirstStrikeSeconds = 0.2f;  // from the window opening to the first kill
    static constexpr float kShowHealthSeconds = 0.8f;

    void Start() override;
    void OnDestroy() override;

    // The strike of the running level: the active object named kObjectName.
    static SupportAnimation* InScene();

    // Starts the strike; HideAnimation puts the flash away (the flash's clip calls it at its end).
    void ShowAnimation();
    void HideAnimation();
    // Kills every enemy of the strike list not already on its way out.
    void StrikeAll();
    void OnEnemyDestroy(GameObject& enemy);

    Animator* _Animator = nullptr;               // the flash; the one on this object when unset
    GameObject* ZeusBtn_OrDropBombBtn = nullptr;  // revealed at level start when the strike is affordable
    EnemyRangeList enemiesInRange;
    GameManagerBehavior* gameManager = nullptr;

private:
    Routine DropBomb();
    Routine DelaySpawner();
    static GameObject* NextEnemy();
};

}  // namespace holdout
