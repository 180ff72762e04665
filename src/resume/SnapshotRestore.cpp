/*
 * Puts a saved level back in two phases: all that can be refused is checked or built first, and
 * the level's own state is written only after that. FindParts, CheckTowers, CheckEnemies and Build
 * each answer with a reason, empty when they pass, and the first reason ends the restore. The
 * later steps lean on those tests and index slots and fetch components without repeating them.
 * Built ties each saved record to its new object, and shots find their enemy by its place in that
 * list.
 */
#include "resume/SnapshotRestore.h"

#include <set>

#include "enemies/HealthBar.h"
#include "enemies/MoveEnemy.h"
#include "enemies/WaveSpawner.h"
#include "level/GameManagerBehavior.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/templates/Pool.h"
#include "platform/ui/Button.h"
#include "resume/LevelParts.h"
#include "towers/BulletParabol.h"
#include "towers/Control.h"
#include "towers/Projectile.h"
#include "towers/ShootEnemies.h"
#include "towers/TowerData.h"
#include "towers/ZeusWeapon.h"

namespace holdout {
namespace {

// What the snapshot needs of the scene, found and checked before anything changes.
struct Parts {
    GameManagerBehavior* state = nullptr;
    WaveSpawner* spawner = nullptr;
    Control* control = nullptr;
};

std::string FindParts(const LevelSnapshot& s, Parts& parts) {
    parts.state = GameManagerBehavior::Find();
    parts.spawner = FindSpawner();
    parts.control = Control::instance();
    if (!parts.state || !parts.spawner || !parts.control) return "the level scene lacks its state, spawner or slots";
    if (parts.state->scenesValue != s.level) return "it is a save of level " + std::to_string(s.level);
    if (static_cast<int>(parts.spawner->levelWaves().size()) != s.waves)
        return "it counts " + std::to_string(s.waves) + " waves, the level " + std::to_string(parts.spawner->levelWaves().size());
    // Comparing released is enough for both slot lists, because the text reader appends to
    // released and sinceRelease together.
    if (s.spawner.released.size() != parts.spawner->enemiesSpawned.size()) return "its wave slots do not match the level's";
    return "";
}

bool HasTemplate(const std::string& kind) { return Pool::Current().templates().Find(kind) != nullptr; }

// Only the upper bound of a slot is tested here; a slot must arrive non-negative, which the text
// reader ensures.
std::string CheckTowers(const LevelSnapshot& s, const Control& control) {
    std::set<int> taken;
    for (const SavedTower& t : s.towers) {
        if (t.slot >= static_cast<int>(control.tower.size()) || !control.tower[static_cast<std::size_t>(t.slot)].Get())
            return "a tower stands on slot " + std::to_string(t.slot) + ", which the level does not have";
        // The insert fails on a slot already in the set: with slots 3, 5, 3 the third tower is
        // refused.
        if (!taken.insert(t.slot).second) return "two towers stand on slot " + std::to_string(t.slot);
        if (!HasTemplate(t.kind)) return "there is no tower '" + t.kind + "'";
    }
    return "";
}

std::string CheckEnemies(const LevelSnapshot& s, const WaveSpawner& spawner) {
    for (const SavedEnemy& e : s.enemies) {
        if (!HasTemplate(e.kind)) return "there is no enemy '" + e.kind + "'";
        // Path 0 stands for the enemy's own waypoints, which are known only once it is made, so
        // Build tests that case.
        const SharedPath* path = e.path == 0 ? nullptr : spawner.LevelPath(e.path);
        // The waypoint after the current one must exist too: on a path of 5 points waypoint 3
        // passes and 4 is refused.
        if (path && e.waypoint + 1 >= static_cast<int>(path->size()))
            return "an enemy has left waypoint " + std::to_string(e.waypoint) + " of path " + std::to_string(e.path) +
                   ", which has " + std::to_string(path->size());
    }
    for (const SavedShot& shot : s.shots)
        if (!HasTemplate(shot.kind)) return "there is no projectile '" + shot.kind + "'";
    return "";
}

// The objects the snapshot brings, made but not yet given their state: all of them, or none.
struct Built {
    // The saved halves point into the snapshot's own vectors, so a Built must not outlive the
    // snapshot or see it change.
    std::vector<std::pair<const SavedTower*, TowerData*>> towers;
    std::vector<std::pair<const SavedEnemy*, GameObject*>> enemies;

    // Also works on a half-filled Built, since the lists hold just the objects made before the
    // failure.
    void Discard() {
        for (auto& [saved, data] : towers) Pool::Current().Release(data->gameObject());
        for (auto& [saved, enemy] : enemies) Pool::Current().Release(*enemy);
        towers.clear();
        enemies.clear();
    }
};

std::string Build(const LevelSnapshot& s, const Control& control, Built& built) {
    for (const SavedTower& t : s.towers) {
        Vec2 at = control.tower[static_cast<std::size_t>(t.slot)].Get()->transform().position();
        GameObject* object = Pool::Current().Spawn(t.kind, at);
        TowerData* data = object ? object->GetComponent<TowerData>() : nullptr;
        // Listed before the level is tested, so that a tower refused below is still released by
        // Discard.
        if (data) built.towers.emplace_back(&t, data);
        // Levels count from 0 here and from 1 in the message: a tower with 3 levels takes 0 to 2,
        // and 3 is reported as level 4.
        if (!data || t.level >= static_cast<int>(data->levels.size())) {
            // An object without TowerData never got into the list, so Discard would miss it.
            if (object && !data) Pool::Current().Release(*object);
            return "'" + t.kind + "' is no tower with a level " + std::to_string(t.level + 1);
        }
    }
    for (const SavedEnemy& e : s.enemies) {
        GameObject* enemy = Pool::Current().Instantiate(e.kind, {e.x, e.y});
        // Listed before its components are tested, for the same reason as the towers.
        if (enemy) built.enemies.emplace_back(&e, enemy);
        if (!enemy || !enemy->GetComponent<MoveEnemy>() || !HealthBar::Of(*enemy)) return "'" + e.kind + "' is no enemy";
        if (e.path == 0 && e.waypoint + 1 >= static_cast<int>(enemy->GetComponent<MoveEnemy>()->waypoints.size()))
            return "an enemy has left waypoint " + std::to_string(e.waypoint) + " of its own path";
    }
    return "";
}

// The wave first: the spawner's count-in or wave labels go over what the wave shows.
void SetLevelState(const LevelSnapshot& s, const Parts& parts) {
    GameManagerBehavior& state = *parts.state;
    state.SetMaxWave(s.maxWave);
    state.SetWave(s.wave);
    state.SetMONEY(s.money);
    state.SetScore(s.score);
    state.SetKillInLevel(s.kills);
    state.SetHealth(s.health);
    parts.spawner->TakeUp(s.spawner);
}

void PlaceTowers(const Built& built, Control& control) {
    for (const auto& [saved, data] : built.towers) {
        control.tower_gun[static_cast<std::size_t>(saved->slot)] = &data->gameObject();
        data->SetCurrentLevel(saved->level);
        // A tower without ShootEnemies has no use for the saved priority, which is then passed
        // over.
        if (ShootEnemies* gun = data->gameObject().GetComponent<ShootEnemies>()) gun->priority = saved->priority;
    }
}

// Build has refused any enemy lacking MoveEnemy or HealthBar, which is why both are dereferenced
// here without a test.
void PlaceEnemies(const Built& built, const WaveSpawner& spawner) {
    for (const auto& [saved, enemy] : built.enemies) {
        MoveEnemy& walker = *enemy->GetComponent<MoveEnemy>();
        if (saved->path != 0) walker.waypoints = *spawner.LevelPath(saved->path);
        walker.currentWaypoint = saved->waypoint;
        walker.speed = saved->speed;
        walker.speedDefault = saved->speedDefault;
        walker.beginMove = saved->beginMove;
        walker.timeUnhideHealth = saved->healthShownFor;
        enemy->transform().SetZ(saved->z);
        walker.RotateIntoMoveDirection();
        HealthBar& bar = *HealthBar::Of(*enemy);
        bar.maxHealth = saved->maxHealth;
        bar.currentHealth = saved->health;
    }
}

// A shot whose enemy is gone still lands where it was aimed.
void LaunchShots(const LevelSnapshot& s, const Built& built) {
    // Build adds one enemy per saved record, in order and without gaps, so a shot's target number
    // indexes built.enemies directly: target 2 is the third saved enemy. A target of -1 means no
    // enemy.
    for (const SavedShot& saved : s.shots) {
        Vec2 at{saved.x, saved.y}, aim{saved.targetX, saved.targetY};
        GameObject* object = Pool::Current().Spawn(saved.kind, at, Projectile::AngleTowards(at, aim));
        Projectile* shot = object ? object->GetComponent<Projectile>() : nullptr;
        if (!shot) {
            if (object) Pool::Current().Release(*object);
            // The level has already been changed by now, so an unusable shot is dropped rather
            // than failing the restore.
            continue;
        }
        if (object->GetComponent<BulletParabol>()) object->transform().SetRotation(0);  // a shell flies unturned
        if (saved.target >= 0) {
            shot->Aim(*built.enemies[static_cast<std::size_t>(saved.target)].second, at, aim);
        } else {
            shot->target.Reset();
            shot->startPosition = at;
            shot->targetPosition = aim;
        }
        shot->damage = saved.damage;
    }
}

// Each piece is optional: a level without the weapon, or without one of its parts, skips just that
// step.
void LockLightning() {
    ZeusWeapon* weapon = ZeusWeapon::instance();
    if (!weapon) return;
    if (weapon->ZeusBtn) weapon->ZeusBtn->SetInteractable(false);
    if (weapon->Gems) weapon->Gems->SetActive(false);
    if (weapon->Free) weapon->Free->SetActive(false);
    if (GameObject* button = GameObject::Find(ZeusWeapon::kButtonName))
        if (auto* animator = button->GetComponent<Animator>()) animator->SetTrigger("Off");
}

}  // namespace

std::string RestoreLevel(const LevelSnapshot& s) {
    Parts parts;
    if (std::string e = FindParts(s, parts); !e.empty()) return e;
    if (std::string e = CheckTowers(s, *parts.control); !e.empty()) return e;
    if (std::string e = CheckEnemies(s, *parts.spawner); !e.empty()) return e;
    Built built;
    // Build stops at its first failure, leaving earlier objects in the lists to be given back
    // before the reason is returned.
    if (std::string e = Build(s, *parts.control, built); !e.empty()) {
        built.Discard();
        return e;
    }
    // From here on no step reports failure, so a new check that can refuse the snapshot belongs
    // above this line.
    SetLevelState(s, parts);
    PlaceTowers(built, *parts.control);
    PlaceEnemies(built, *parts.spawner);
    LaunchShots(s, built);
    if (s.lightningUsed) LockLightning();
    return "";
}

}  // namespace holdout
