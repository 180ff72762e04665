/*
 * Runs a tower that turns a direction sprite towards its target and fires pooled projectiles at
 * it. Awake collects one sprite set for each of three levels, and Start works out the firing
 * interval from the current level. Each Update first brings the sprite in line with the level,
 * then settles the target, fires if a shot is due and turns the gun. Targets come from
 * enemiesInRange, by distance or by rank. The last sprite number of each set is remembered, so a
 * hidden gun can be shown again facing the same way.
 */
#include "towers/ShootEnemies.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "enemies/HealthBar.h"
#include "enemies/MoveEnemy.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/templates/ComponentRegistration.h"
#include "platform/templates/FieldReader.h"
#include "platform/templates/Pool.h"
#include "platform/templates/TemplateKind.h"
#include "scenekit/SoundManager.h"
#include "towers/BulletArea.h"
#include "towers/BulletBehavior.h"
#include "towers/BulletParabol.h"
#include "towers/TowerData.h"
#include "towers/TowerTypes.h"

namespace holdout {
namespace {

void ReadClip(FieldReader& f, const char* key, std::shared_ptr<const AudioClip>& clip) {
    std::string path;
    // Without the key the clip keeps its value. Without an audio system it becomes null and the
    // template still loads; only a clip that a running system cannot load is a failure.
    if (!f.Read(key, path)) return;
    AudioSystem* audio = AudioSystem::Current();
    clip = audio ? audio->LoadClip(path) : nullptr;
    if (audio && !clip) f.Fail(key, "'" + path + "' cannot be loaded");
}

// {"type": "ShootEnemies", "stype1": "Level1", "stype2": "Level2", "stype3": "Level3",
//  "shotSound1": "sounds/shot_machine.wav", "shotSound2": "sounds/shot_laser.wav"}
const ComponentRegistration<ShootEnemies> shootEnemiesRegistration("ShootEnemies", [](ShootEnemies& s, FieldReader& f) {
    f.Require("stype1", s.stypeParents[0]);
    f.Require("stype2", s.stypeParents[1]);
    f.Require("stype3", s.stypeParents[2]);
    ReadClip(f, "shotSound1", s.shotSound1);
    ReadClip(f, "shotSound2", s.shotSound2);
});

// The types whose interval follows the profile's multiplier; any other keeps an interval of 0.
bool ShootsWithInterval(int type) {
    constexpr std::array<int, 6> kTypes{1, 3, 5, 7, 8, 10};
    return std::find(kTypes.begin(), kTypes.end(), type) != kTypes.end();
}

// How an enemy ranks under a priority other than Nearest: the lowest value wins.
float Rank(const GameObject& enemy, TargetPriority priority) {
    constexpr float kUnranked = std::numeric_limits<float>::max();
    if (priority == TargetPriority::Strongest) {
        const HealthBar* health = HealthBar::Of(enemy);
        // Negated because the lowest rank wins: healths of 80 and 30 rank as -80 and -30, so 80 is
        // chosen. An enemy without a health bar ranks behind those that have one.
        return health ? -health->currentHealth : kUnranked;
    }
    const MoveEnemy* walker = enemy.GetComponent<MoveEnemy>();
    if (!walker) return kUnranked;
    // For distances 4 and 9, First picks 4; the remaining priority compares -4 with -9 and picks
    // 9.
    return priority == TargetPriority::First ? walker->distanceToGoal() : -walker->distanceToGoal();
}

}  // namespace

void ShootEnemies::Awake() {
    TargetingTower::Awake();
    for (std::size_t set = 0; set < stype.size(); ++set) {
        // Cleared first so that another Awake does not list the sprites twice. A set whose parent
        // is not found stays empty, and ShowSet then shows nothing for it.
        stype[set].clear();
        Transform* parent = stypeParents[set].empty() ? nullptr : transform().Find(stypeParents[set]);
        if (!parent) {
            Log::Error(gameObject().name() + ": no direction sprites under '" + stypeParents[set] + "'");
            continue;
        }
        // The order of the children is the sprite number, so it must follow the directions
        // AimIndex counts.
        for (Transform* sprite : parent->children()) stype[set].emplace_back(&sprite->gameObject());
    }
}

void ShootEnemies::OnEnable() {
    // No level index equals -1, so the next Update with tower data shows the sprite again, even if
    // the level is the same as in the tower's previous life.
    shownLevel_ = -1;
    priority = TargetPriority::Nearest;
}

void ShootEnemies::Start() {
    StartTargeting();
    target.Reset();
    if (!towerData) return;
    const TowerLevel& level = towerData->CurrentLevel();
    // A rate of 0.8 with a factor of 0.5 gives an interval of 0.4.
    getFireRate = ShootsWithInterval(level.isMachineType) ? level.fireRate * IntervalFactor(level.isMachineType) : 0;
}

void ShootEnemies::Update() {
    ShowLevelChange();
    // Under Nearest a target is kept until it leaves or dies, so an enemy that comes closer later
    // does not take over. The other priorities may switch on any frame.
    if (priority != TargetPriority::Nearest) ChooseByPriority();
    else if (!StillExists(target)) ChooseTarget();
    GameObject* enemy = target.Get();
    if (!enemy) return;
    // ShotDue is asked only while there is a target.
    if (ShotDue()) Shoot(*enemy);
    Rotation_gun(AimIndex(transform().position(), enemy->transform().position()));
}

void ShootEnemies::ChooseTarget() {
    target.Reset();
    Vec2 tower = transform().position();
    float best = std::numeric_limits<float>::max();
    enemiesInRange.ForEachInPlay([&](GameObject& enemy) {
        float d = Vec2::Distance(enemy.transform().position(), tower);
        // The strict comparison leaves a tie with the enemy that entered first.
        if (d < best) {
            best = d;
            target.Reset(&enemy);
        }
    });
}

// Anew every frame: the best ranked enemy in range, the first entered among equals.
void ShootEnemies::ChooseByPriority() {
    target.Reset();
    float best = 0;
    enemiesInRange.ForEachInPlay([&](GameObject& enemy) {
        float rank = Rank(enemy, priority);
        // The first enemy is taken whatever its rank, since ranks can be negative or the float
        // maximum and the starting 0 means nothing.
        if (!target || rank < best) {
            best = rank;
            target.Reset(&enemy);
        }
    });
}

// Clearing the target here makes the next Update choose again, though the enemy still exists.
void ShootEnemies::OnEnemyLeaving(GameObject& enemy) {
    if (target.handle() == enemy.handle()) target.Reset();  // the leaving enemy is alive: its handle names it
}

int ShootEnemies::AimIndex(Vec2 tower, Vec2 target) {
    float theta = std::atan2(tower.y - target.y, tower.x - target.x) * 180.0f / 3.1415927f;
    // The angle runs clockwise from the left: a target above the tower gives theta -90 and phi 90,
    // one to the right gives 180, one below gives 270. One exactly to the left gives 360, not 0,
    // so the index can reach kDirections; Rotation_gun wraps it.
    float phi = theta >= 0 ? 360.0f - theta : -theta;
    return static_cast<int>((static_cast<double>(phi) + 7.5) * kDirections / 360.0);
}

void ShootEnemies::Rotation_gun(int number) {
    if (!towerData) return;
    // -1 is kept out of the wrap because it means hide; wrapped, it would become the last
    // direction.
    int n = number == -1 ? -1 : (number % kDirections + kDirections) % kDirections;
    if (towerData->CurrentLevel().levelCurrent == 0) ShowSet(0, n);
    if (towerData->currentLevelIndex == 1) ShowSet(1, n);
    if (towerData->currentLevelIndex == 2) ShowSet(2, n);
}

// Hides what every set shows, then shows sprite `number` of `set` (none for -1).
void ShootEnemies::ShowSet(int set, int number) {
    for (std::size_t s = 0; s < stype.size(); ++s) {
        // A negative number turns into a huge index here, and the size check rejects it.
        std::size_t last = static_cast<std::size_t>(lastStype[s]);
        if (GameObject* shown = last < stype[s].size() ? stype[s][last].Get() : nullptr) shown->SetActive(false);
    }
    // Hiding leaves lastStype untouched, which is what lets ShowLevelChange bring back the same
    // direction.
    if (number < 0) return;
    std::vector<ObjectRef>& sprites = stype[static_cast<std::size_t>(set)];
    if (static_cast<std::size_t>(number) >= sprites.size()) return;
    if (GameObject* sprite = sprites[static_cast<std::size_t>(number)].Get()) sprite->SetActive(true);
    lastStype[static_cast<std::size_t>(set)] = number;
}

// An upgrade hides the old level's sprite (Rotation_gun(-1)) and a pooled tower comes back at its
// first level: either way the level now current shows its last sprite at once, so an idle tower
// does not stay invisible until its next target.
void ShootEnemies::ShowLevelChange() {
    if (!towerData || towerData->currentLevelIndex == shownLevel_) return;
    shownLevel_ = towerData->currentLevelIndex;
    std::size_t set = static_cast<std::size_t>(std::clamp(shownLevel_, 0, 2));
    Rotation_gun(lastStype[set]);
}

void ShootEnemies::Shoot(GameObject& enemy) {
    if (!towerData) return;
    const std::string& bullet = towerData->CurrentLevel().bullet;
    Vec2 from = transform().position(), at = enemy.transform().position();
    // A Canon's shot is spawned unturned and must carry a BulletParabol. For other kinds
    // BulletBehavior is tried first, then BulletArea.
    bool canon = InstanceKind(gameObject()) == "Canon";
    GameObject* shot = Projectile::SpawnShot(bullet, from, at, !canon);
    if (!shot) return;  // no such template: the pool has logged it
    Projectile* projectile = nullptr;
    if (canon) projectile = shot->GetComponent<BulletParabol>();
    else if (!(projectile = shot->GetComponent<BulletBehavior>())) projectile = shot->GetComponent<BulletArea>();
    if (!projectile) {
        Log::Error("'" + bullet + "' fired by " + gameObject().name() + " has no projectile it can take");
        // Returned to the pool at once, so that no shot without a target is left in the scene.
        Pool::Current().Release(*shot);
        return;
    }
    // The hand-over follows the spawn in the same call, so the shot has its target and points
    // before its first frame. The tower's data goes along as the source its hits count for.
    projectile->Aim(enemy, from, at, DamageSource::Of(*towerData));
    SoundManager* sounds = SoundManager::instance();
    // Both clips must be loaded; with only one, the shot is silent.
    if (sounds && shotSound1 && shotSound2) sounds->RandomizeSfx({shotSound1, shotSound2});
}

}  // namespace holdout
