/*
 * Reads a tower's level records from its template and moves the live tower through them. The
 * records name their visualization children; Awake turns those names into object references, and
 * SetCurrentLevel uses the references to switch what is shown. Enabling returns the tower to the
 * first record with an empty tally.
 */
#include "towers/TowerData.h"

#include "platform/core/GameObject.h"
#include "platform/templates/ComponentRegistration.h"
#include "platform/templates/FieldReader.h"

namespace holdout {
namespace {

// The visualization, bullet and SlowSpeed keys may be absent, in which case the level keeps the
// defaults of TowerLevel.
void ReadLevel(TowerData& data, FieldReader& f) {
    TowerLevel level;
    f.Require("cost", level.cost);
    f.Require("sell", level.sell);
    f.Read("visualization", level.visualizationChild);
    f.Read("bullet", level.bullet);
    f.Require("fireRate", level.fireRate);
    f.Read("SlowSpeed", level.SlowSpeed);
    f.Require("levelCurrent", level.levelCurrent);
    f.Require("isMachineType", level.isMachineType);
    if (level.cost < 0) f.Fail("cost", "must not be negative");
    if (level.isMachineType < 1 || level.isMachineType > 10) f.Fail("isMachineType", "must be 1 to 10");
    data.levels.push_back(std::move(level));
}

// {"type": "TowerData", "radius": 2.5, "levels": [{"cost": 100, "sell": 50, "visualization": "Level1",
//  "bullet": "Bullet1_Level1", "fireRate": 0.5, "levelCurrent": 0, "isMachineType": 1}, ...]}
const ComponentRegistration<TowerData> towerDataRegistration("TowerData", [](TowerData& data, FieldReader& f) {
    f.Require("radius", data.radius);
    if (!f.ReadRecords("levels", [&data](FieldReader& level) { ReadLevel(data, level); }))
        f.Fail("levels", "missing or not a list of level records");
    else if (data.levels.empty())
        f.Fail("levels", "needs at least one level record");
});

}  // namespace

void TowerData::Awake() {
    for (TowerLevel& level : levels) {
        // A level that names no child keeps its reference unset, which SetCurrentLevel takes as
        // nothing to switch.
        if (level.visualizationChild.empty()) continue;
        Transform* child = transform().Find(level.visualizationChild);
        level.visualization.Reset(child ? &child->gameObject() : nullptr);
    }
}

void TowerData::OnEnable() {
    if (!levels.empty()) SetCurrentLevel(0);
    tally = {};
}

// The index must name an existing record, since CurrentLevel reads it with a bounds-checked at().
void TowerData::SetCurrentLevel(int index) {
    currentLevelIndex = index;
    // Without a visualization of its own, the new level leaves the picture already showing instead
    // of hiding them all.
    if (!CurrentLevel().visualization) return;
    for (std::size_t i = 0; i < levels.size(); ++i)
        if (GameObject* shown = levels[i].visualization.Get()) shown->SetActive(static_cast<int>(i) == index);
}

// With three records and the current index 2, next is 3 and the result is null; increaseLevel then
// does nothing.
const TowerLevel* TowerData::getNextLevel() const {
    std::size_t next = static_cast<std::size_t>(currentLevelIndex) + 1;
    return next < levels.size() ? &levels[next] : nullptr;
}

void TowerData::increaseLevel() {
    if (getNextLevel()) SetCurrentLevel(currentLevelIndex + 1);
}

}  // namespace holdout
