/*
 * Exercises two weapons that the tests assemble by hand: an electric tower that fires beams, and a
 * shell that flies to a fixed point. Each test places its targets, lets the scene run for a set
 * time and then reads the health that is left. The electric tower needs its beam template loaded
 * into the pool before it fires.
 */
#include <gtest/gtest.h>

#include "platform/physics/CircleCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "support/TempFolder.h"
#include "towers/ElecGunShot.h"
#include "towers/TowerData.h"
#include "towers/TowerFixture.h"
#include "towers/cannon.h"

namespace holdout::testing {
namespace {

struct Variants : TowerFixture {
    TempFolder folder;
    // No tower type fires the beam, so the test brings its own template.
    void LoadBeamTemplate() {
        std::string file = folder.Write("TestBeam.json", R"({"components": [{"type": "BulletElectric", "damage": 5},
            {"type": "SpriteRenderer", "sprite": "bullets/beam", "size": [2, 0.3]}]})");
        // An empty result means that the file loaded. ASSERT works only in functions returning
        // void, so this helper returns nothing.
        ASSERT_TRUE(Pool::Current().templates().LoadFile(file).empty());
    }
    // Builds the tower while it is inactive, so its level, its range of 3 and its shooter are all
    // in place when it is switched on.
    ElecGunShot& ElectricTower(Vec2 at) {
        GameObject& tower = scene->CreateObject("Elec");
        tower.SetActive(false);
        tower.SetLayer(kTowerRangeLayer);
        tower.transform().SetPosition(at);
        TowerLevel level;
        level.bullet = "TestBeam";
        level.fireRate = 0.2f;
        level.isMachineType = 9;
        tower.AddComponent<TowerData>().levels.push_back(level);
        tower.AddComponent<CircleCollider2D>(3.0f).SetTrigger(true);
        ElecGunShot& shot = tower.AddComponent<ElecGunShot>();
        tower.SetActive(true);
        return shot;
    }
    // Like Standing, but takes the whole path, because the distance left to the goal decides the
    // target here.
    GameObject& Waiting(std::vector<Waypoint> path) {
        GameObject& enemy = SpawnEnemyOn("3Enemy", std::move(path));
        enemy.GetComponent<MoveEnemy>()->speed = 0;
        return enemy;
    }
};

TEST_F(Variants, TheElectricTowerBeamsTheEnemyNearestTheGoalAtItsOwnInterval) {
    LoadBeamTemplate();
    // Stored before the tower exists. If it were applied, the interval of 0.2 would change, and
    // the check on getFireRate below would fail.
    ProfileStore::WriteFloat("Machine9Rate", 0.5f);  // no multiplier applies to it
    ElecGunShot& tower = ElectricTower({0, 0});
    // Both enemies are within the range of 3. This one is 0.5 from the tower with 8 of its path
    // left; the other is 2 away with only 1 left, so it must take every beam.
    GameObject& nearTower = Waiting(Path({{0, 0.5f}, {8, 0.5f}}));
    GameObject& nearGoal = Waiting(Path({{2, 0}, {3, 0}}));
    RunFor(1);
    EXPECT_FLOAT_EQ(tower.getFireRate, 0.2f);
    EXPECT_FLOAT_EQ(Health(nearTower), 160);
    EXPECT_FLOAT_EQ(Health(nearGoal), 160 - 5 * 4);  // a shot every 13 frames
    EXPECT_EQ(Active("TestBeam"), 0u);               // a beam lasts one frame
}

TEST_F(Variants, TheOldShellHurtsNonflyObjectsNearItsLandingWithoutAKillTest) {
    // Makes a tagged object with a health bar as its child and returns the bar.
    auto target = [this](Vec2 at) -> HealthBar& {
        GameObject& object = scene->CreateObject("Walker");
        object.SetTag("nonfly");
        object.transform().SetPosition(at);
        return scene->CreateObject("HealthBar", &object.transform()).AddComponent<HealthBar>();
    };
    // About 0.94 from the landing point (2, 0), so inside the shell's range of 1; the other target
    // is 3 away.
    HealthBar& near = target({2.8f, 0.5f});
    HealthBar& far = target({5, 0});
    near.currentHealth = 10;
    GameObject& object = scene->CreateObject("Shell");
    SpriteRenderer& sprite = object.AddComponent<SpriteRenderer>("bullets/shell");
    // Hidden at first, so the check after one frame proves that the shell shows itself.
    sprite.visible = false;
    cannon& shell = object.AddComponent<cannon>();
    shell.damage = 20;
    shell.range = 1;
    shell.targetPosition = {2, 0};
    // Can still be asked about the shell once it is destroyed, when `object` may no longer be
    // used.
    ObjectRef ref(object);
    Frame();
    EXPECT_TRUE(sprite.visible);
    RunFor(0.7);
    EXPECT_FALSE(ref.Alive());
    EXPECT_FLOAT_EQ(near.currentHealth, -10);  // no kill test: nothing is released
    EXPECT_FLOAT_EQ(far.currentHealth, 100);
}

}  // namespace
}  // namespace holdout::testing
