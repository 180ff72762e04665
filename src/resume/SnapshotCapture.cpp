/*
 * Reads the running scene into a LevelSnapshot without changing the scene. CaptureLevel first
 * makes sure there is a level in play, then copies the counters and the spawner's progress, and
 * after that the towers, enemies and shots. Objects are recorded by template name, and those whose
 * name is not a snapshot word are left out. Enemies come before shots because a shot refers to its
 * target by position in the enemy list.
 */
#include "resume/SnapshotCapture.h"

#include <string_view>

#include "enemies/EnemyLayer.h"
#include "enemies/HealthBar.h"
#include "enemies/MoveEnemy.h"
#include "enemies/WaveSpawner.h"
#include "level/GameManagerBehavior.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/store/ProfileStore.h"
#include "platform/ui/Button.h"
#include "resume/LevelParts.h"
#include "resume/SnapshotText.h"
#include "towers/BulletArea.h"
#include "towers/BulletBehavior.h"
#include "towers/BulletParabol.h"
#include "towers/Control.h"
#include "towers/ShootEnemies.h"
#include "towers/TowerData.h"
#include "towers/ZeusWeapon.h"

namespace holdout {
namespace {

// Pooled and instantiated objects carry their template's name with "(Clone)" after it.
std::string_view TemplateOf(const GameObject& object) {
    std::string_view name = object.name();
    constexpr std::string_view kClone = "(Clone)";
    // The strict comparison keeps an object named just "(Clone)" from ending up with an empty
    // name. One ending is removed, so "Ice(Clone)" gives "Ice". The result is a view into the
    // name, so callers copy it into a string before storing it.
    if (name.size() > kClone.size() && name.substr(name.size() - kClone.size()) == kClone)
        name.remove_suffix(kClone.size());
    return name;
}

// Compares addresses, not coordinates: a walker is on path p when it uses that path's own list of
// points, so two paths with equal points stay distinct. Without a match the result is 0, the
// template's own path.
int PathNumber(const WaveSpawner& spawner, const MoveEnemy& walker) {
    for (int p = 1; p <= LevelData::kMaxPaths; ++p)
        if (&spawner.LevelPath(p)->points() == &walker.waypoints.points()) return p;
    return 0;
}

void CaptureTowers(LevelSnapshot& s) {
    Control* control = Control::instance();
    if (!control) return;
    // The loop index is saved as the slot number, so empty slots are skipped without shifting the
    // towers after them.
    for (int slot = 0; slot < static_cast<int>(control->tower_gun.size()); ++slot)
        if (TowerData* data = control->TowerOn(slot); data && IsSnapshotWord(TemplateOf(data->gameObject()))) {
            // A tower without this component still gets saved, with the default priority.
            const ShootEnemies* gun = data->gameObject().GetComponent<ShootEnemies>();
            s.towers.push_back({slot, std::string(TemplateOf(data->gameObject())), data->currentLevelIndex,
                                gun ? gun->priority : TargetPriority::Nearest});
        }
}

// Enemies on their way out (health gone, their kill already paid) are not saved.
std::vector<GameObject*> CaptureEnemies(LevelSnapshot& s, const WaveSpawner& spawner) {
    // Grows in step with s.enemies, so index i means the same enemy in both lists. CaptureShots
    // depends on that, and an enemy skipped below has to be missing from both.
    std::vector<GameObject*> saved;
    for (GameObject* enemy : GameObject::FindGameObjectsWithTag(kEnemyTag)) {
        const MoveEnemy* walker = enemy->GetComponent<MoveEnemy>();
        const HealthBar* bar = HealthBar::Of(*enemy);
        if (!walker || !bar || bar->currentHealth <= 0 || !IsSnapshotWord(TemplateOf(*enemy))) continue;
        Vec2 at = enemy->transform().position();
        s.enemies.push_back({std::string(TemplateOf(*enemy)), PathNumber(spawner, *walker), walker->currentWaypoint, at.x,
                             at.y, enemy->transform().z(), bar->currentHealth, bar->maxHealth, walker->speed, walker->speedDefault,
                             walker->beginMove, walker->timeUnhideHealth});
        saved.push_back(enemy);
    }
    return saved;
}

// The shots that fly for a while (bullets and shells); the beams hit the frame they are fired.
void CaptureShots(LevelSnapshot& s, const std::vector<GameObject*>& enemies) {
    Scene* scene = Engine::Current().scenes().activeScene();
    if (!scene) return;
    // Only root objects are looked at, so a shot placed under a parent would not be saved.
    for (const Transform* root : scene->roots()) {
        GameObject& object = root->gameObject();
        const Projectile* shot = object.GetComponent<Projectile>();
        bool flies = object.GetComponent<BulletBehavior>() || object.GetComponent<BulletArea>() || object.GetComponent<BulletParabol>();
        // An inactive object is not in flight, even though it still has the components of a shot.
        if (!shot || !flies || !object.activeInHierarchy() || !IsSnapshotWord(TemplateOf(object))) continue;
        // Stays -1 when the target is gone or was left out of the save, for example with no health
        // left. The target position is saved either way.
        int target = -1;
        for (std::size_t i = 0; i < enemies.size(); ++i)
            if (shot->target.Get() == enemies[i]) target = static_cast<int>(i);
        Vec2 at = object.transform().position();
        s.shots.push_back({std::string(TemplateOf(object)), at.x, at.y, shot->targetPosition.x, shot->targetPosition.y, target,
                           shot->damage});
    }
}

}  // namespace

std::optional<LevelSnapshot> CaptureLevel() {
    GameManagerBehavior* state = GameManagerBehavior::Find();
    WaveSpawner* spawner = FindSpawner();
    // Without both parts, with a level number below 1 or after the game is over there is nothing
    // to resume, and the caller gets no snapshot.
    if (!state || !spawner || state->scenesValue < 1 || state->gameOver) return std::nullopt;
    LevelSnapshot s;
    s.level = state->scenesValue;
    s.grade = GameManagerBehavior::PlayedGrade();
    std::string loadout = ProfileStore::ReadString("NumberGun");
    // A loadout that is not a snapshot word is saved as empty, which LevelResume::Accept reads as
    // leaving the profile's loadout alone.
    s.loadout = IsSnapshotWord(loadout) ? loadout : "";
    s.money = state->MONEY();
    s.health = state->Health();
    s.score = state->Score();
    s.kills = state->KillInLevel();
    s.wave = state->Wave();
    s.maxWave = state->MaxWave();
    s.waves = static_cast<int>(spawner->levelWaves().size());
    ZeusWeapon* lightning = ZeusWeapon::instance();
    // A button that no longer reacts is what marks the lightning as used. With no weapon or no
    // button in the scene it counts as unused.
    s.lightningUsed = lightning && lightning->ZeusBtn && !lightning->ZeusBtn->interactable();
    s.spawner = spawner->Progress();
    CaptureTowers(s);
    // The inner call finishes before CaptureShots begins, so the enemy list is complete when shots
    // look up their targets.
    CaptureShots(s, CaptureEnemies(s, *spawner));
    return s;
}

}  // namespace holdout
