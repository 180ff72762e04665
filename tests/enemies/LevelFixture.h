/*
 * Prepares the engine systems that enemy code relies on and the scene objects that the level state
 * is wired to. SetUp installs the profile, the device and the systems and loads the templates.
 * StartLevel then builds the level state; `gm` and the label pointers are null until that call, so
 * it comes before anything that reads them. The other helpers build paths, release enemies and
 * inspect the scene.
 */
#pragma once
// A level scene on a fixed clock: the real templates, trigger physics, an in-memory profile, a
// "GameManager" with its HUD labels, and helpers to put enemies on a path and run a spawner.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "enemies/EnemyLayer.h"
#include "enemies/MoveEnemy.h"
#include "level/GameManagerBehavior.h"
#include "level/LevelData.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/Assets.h"
#include "platform/core/EngineFixture.h"
#include "platform/device/DesktopDevice.h"
#include "platform/physics/Physics2D.h"
#include "platform/store/ProfileDatabase.h"
#include "platform/store/ProfileStore.h"
#include "platform/templates/Pool.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Label.h"

namespace holdout::testing {

struct LevelFixture : EngineFixture {
    std::unique_ptr<ProfileDatabase> db = ProfileDatabase::OpenInMemory();
    DesktopDevice* device = nullptr;
    GameManagerBehavior* gm = nullptr;
    Label *health = nullptr, *waveLabel = nullptr, *waveMax = nullptr, *finalWave = nullptr;
    GameObject* gameOverPanel = nullptr;

    void SetUp() override {
        EngineFixture::SetUp();
        ProfileStore::Install(*db);
        auto desktop = std::make_unique<DesktopDevice>([](const std::string&) { return true; });
        // The plain pointer is taken before ownership moves to Device, so that tests can still
        // read the vibration count.
        device = desktop.get();
        Device::Install(std::move(desktop));
        engine.AddSystem<AudioSystem>(std::make_unique<NullAudioBackend>());
        engine.AddSystem<TweenSystem>();
        engine.AddSystem<Physics2D>();
        Pool& pool = engine.AddSystem<Pool>();
        ASSERT_TRUE(pool.templates().LoadDirectory(AssetPath("templates")).empty());
    }
    // The fixture owns `db`, so the store has to let go of it before the members are destroyed.
    void TearDown() override { ProfileStore::Uninstall(); }

    Label* AddLabel(const char* name) { return &scene->CreateObject(name).AddComponent<Label>(); }

    // The level state on `grade` with `healthPoints` on every grade, started.
    void StartLevel(int level, int grade, int healthPoints = 20, std::array<int, 3> money = {100, 200, 300}) {
        // The grade reaches the level state through the profile and not through a field set below,
        // so it is written before the component starts.
        ProfileStore::WriteInt("Grade", grade);
        GameObject& object = scene->CreateObject("GameManager");
        // The object stays inactive while its component is filled in. When it is activated further
        // down, the start-up code finds level, money, health and labels in place.
        object.SetActive(false);
        gm = &object.AddComponent<GameManagerBehavior>();
        gm->scenesValue = level;
        gm->levels.MONEYLevel = money;
        // The same health goes into all three slots, so a test can pick a grade without changing
        // the health it starts with. The money values stay separate for each slot.
        gm->levels.HeathLevel = {healthPoints, healthPoints, healthPoints};
        gm->healthLabel = health = AddLabel("healthLabel");
        gm->waveLabel = waveLabel = AddLabel("waveLabel");
        gm->waveMax = waveMax = AddLabel("waveMax");
        gm->finalwave = finalWave = AddLabel("finalwave");
        gameOverPanel = &scene->CreateObject("panel_GameOver");
        gameOverPanel->SetActive(false);
        gm->panel_GameOver = gameOverPanel;
        object.SetActive(true);
        Frame();
    }

    // Waypoints get depth 0; a test that needs another depth changes `z` in the returned list.
    static std::vector<Waypoint> Path(std::initializer_list<Vec2> points) {
        std::vector<Waypoint> path;
        for (Vec2 p : points) path.push_back({p, 0});
        return path;
    }

    // An enemy of `kind` on `path`, as a spawner releases it; it walks from the next frame.
    GameObject& SpawnEnemyOn(const std::string& kind, std::vector<Waypoint> path) {
        // The position at x = -30 has no effect on the walk, which begins at the first waypoint of
        // the path.
        GameObject* enemy = Pool::Current().Instantiate(kind, {-30, 0});
        EXPECT_NE(enemy, nullptr) << kind;
        enemy->GetComponent<MoveEnemy>()->waypoints = std::move(path);
        return *enemy;
    }

    // Objects that are destroyed but still listed until the frame ends are left out, so a count
    // taken in mid-frame is not too high.
    std::size_t CountNamed(const std::string& name) const {
        std::size_t n = 0;
        for (const auto& o : scene->objects())
            if (o->name() == name && !o->destroyed()) ++n;
        return n;
    }

    // Index of the one active direction sprite, or -1.
    static int ShownDirection(const GameObject& enemy) {
        int shown = -1;
        // The direction sprites are the first children, in index order. A second active one turns
        // the result into -2: with sprites 2 and 5 on, `shown` goes from -1 to 2 and then to -2,
        // which matches no direction.
        for (int i = 0; i < MoveEnemy::kDirections; ++i)
            if (enemy.transform().GetChild(i)->gameObject().activeSelf()) shown = shown == -1 ? i : -2;
        return shown;
    }
};

}  // namespace holdout::testing
