#pragma once
// The single-target tower (Machine, Laser, Reaper, Canon, Tobber, Mission). It keeps the enemy
// nearest to it as its target until that enemy leaves the range or dies (or follows the target
// priority the player chose for it), turns its sprite to one of 24 directions towards it, and
// fires its current level's projectile at a fixed interval. The
// interval is fixed when the tower starts, from its first level and the type's interval
// multiplier; later upgrades change sprites and projectiles, not the interval.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Vec2.h"
#include "towers/TargetPriority.h"
#include "towers/TargetingTower.h"

namespace holdout {

class AudioClip;

class ShootEnemies final : public TargetingTower {
public:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    // Fires one projectile of the current level at `enemy`.
    void Shoot(GameObject& enemy);
    // Shows direction sprite `number` (taken mod 24) of the current level's set; -1 shows none.
    void Rotation_gun(int number);
    // The direction sprite that faces from `tower` to `target`: 15° per sprite, sprite 0 for a
    // target straight to the left, growing clockwise. Can be 24, which Rotation_gun shows as 0.
    static int AimIndex(Vec2 tower, Vec2 target);

    static constexpr int kDirections = 24;

    // Scene data: per level, the child whose children are that level's direction sprites.
    std::array<std::string, 3> stypeParents;
    std::array<std::vector<ObjectRef>, 3> stype;  // stype1, stype2, stype3
    std::array<int, 3> lastStype{0, 0, 0};        // lastStype1..3: the sprite each set shows
    ObjectRef target;
    // Chosen on the panel; a tower built anew (also one taken back from the pool) starts at Nearest.
    TargetPriority priority = TargetPriority::Nearest;
    std::shared_ptr<const AudioClip> shotSound1, shotSound2;  // either may be unset

private:
    void OnEnemyLeaving(GameObject& enemy) override;
    void ChooseTarget();
    void ChooseByPriority();
    void ShowSet(int set, int number);
    void ShowLevelChange();

    int shownLevel_ = -1;  // level whose sprite is up; a change (upgrade, reuse) shows the new one
};

}  // namespace holdout
