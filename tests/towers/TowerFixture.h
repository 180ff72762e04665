#pragma once
// A level scene with the real templates, where enemies stand still on chosen points and towers
// and projectiles are spawned from the pool as the game spawns them.

#include <string>

#include "enemies/HealthBar.h"
#include "enemies/LevelFixture.h"
#include "platform/physics/Physics2D.h"
#include "towers/TowerLayer.h"

namespace holdout::testing {

struct TowerFixture : LevelFixture {
    void SetUp() override {
        LevelFixture::SetUp();
        IsolateTowerRanges(*engine.GetSystem<Physics2D>());
        StartLevel(1, 1);
    }

    // An enemy of `kind` standing on `at` from the next frame on.
    GameObject& Standing(const std::string& kind, Vec2 at) {
        GameObject& enemy = SpawnEnemyOn(kind, Path({at, at + Vec2{40, 0}}));
        enemy.GetComponent<MoveEnemy>()->speed = 0;
        return enemy;
    }
    // Moves a standing enemy (after its first frame).
    static void Put(GameObject& enemy, Vec2 at) { enemy.transform().SetPosition(at); }
    static float Health(const GameObject& enemy) { return HealthBar::Of(enemy)->currentHealth; }
    static void SetHealth(GameObject& enemy, float health) { HealthBar::Of(enemy)->currentHealth = health; }

    GameObject& Spawn(const std::string& templateName, Vec2 at = {}) {
        GameObject* object = Pool::Current().Spawn(templateName, at);
        EXPECT_NE(object, nullptr) << templateName;
        return *object;
    }
    // Active instances of a template.
    std::size_t Active(const std::string& templateName) const {
        std::size_t n = 0;
        for (const auto& o : scene->objects())
            if (o->name() == templateName + "(Clone)" && o->activeInHierarchy() && !o->destroyPending()) ++n;
        return n;
    }
};

}  // namespace holdout::testing
