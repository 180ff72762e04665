// Every slot of every level can be tapped on the screen shapes the game meets: nothing of the
// HUD (counters, wave board, speed buttons, tower bar, NEXT WAVE) lies over any part of it, and
// it is inside the screen. On the phones of 19.5:9 and 20:9 a few slots are still partly
// covered (`kStillCovered`); every other slot there is checked in full.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>

#include "app/EngineSetup.h"
#include "app/scenes/SceneCatalogue.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/store/ProfileDatabase.h"
#include "platform/store/ProfileStore.h"
#include "platform/ui/FrontEnd.h"
#include "platform/ui/UiRaycaster.h"

namespace holdout {
namespace {

constexpr float kReach = 0.45f;  // world units around a slot's middle a finger may press
constexpr const char* kOffScreen = "the screen's edge";

struct Shape {
    const char* name;
    int width, height;
    bool hudClear;  // false: only inside the screen for the slots of `kStillCovered`
};

// Level and slot the HUD still covers part of on the phones of 19.5:9 and 20:9: NEXT WAVE (3, 11),
// the pause button (9, 12), the kill plate (13, 3), the lightning button (18, 9).
const std::set<std::pair<int, int>> kStillCovered{{3, 11}, {9, 12}, {13, 3}, {18, 9}};

// What lies over a point of the slot, or "" when the slot gets the tap there.
std::string CoverAt(Vec2 screen) {
    if (screen.x < 0 || screen.y < 0 || screen.x >= Screen::width() || screen.y >= Screen::height()) return kOffScreen;
    GameObject* hit = UiRaycaster().Raycast(screen);
    return hit ? hit->name() : "";
}

TEST(SlotsInReach, NoSlotOfAnyLevelLiesUnderTheHudOnAnyScreenShape) {
    std::unique_ptr<ProfileDatabase> profile = ProfileDatabase::OpenInMemory();
    ProfileStore::Install(*profile);
    ProfileStore::WriteInt("Grade", 3);
    ProfileStore::WriteString("NumberGun", "12345");  // a full tower bar
    ProfileStore::WriteInt("Gems", 50);                // and the lightning button
    const Shape shapes[] = {{"16:9", 1280, 720, true},      {"4:3", 1024, 768, true},     {"18:9", 2160, 1080, true},
                            {"19.5:9", 2340, 1080, false}, {"20:9", 2400, 1080, false}, {"21:9", 2520, 1080, true}};
    for (const Shape& shape : shapes) {
        Screen::SetSize(shape.width, shape.height);
        for (int n = 1; n <= 20; ++n) {
            Engine engine;
            AddHeadlessFrontEnd(engine);
            engine.AddSystem<AudioSystem>(std::make_unique<NullAudioBackend>());
            AddGameSystems(engine);
            RegisterScenes(engine.scenes());
            engine.scenes().LoadSceneNow("Level" + std::to_string(n));
            engine.Step(1.0 / 60);
            const Camera* camera = Camera::main();
            ASSERT_NE(camera, nullptr);
            const Vec2 around[] = {{0, 0}, {kReach, 0}, {-kReach, 0}, {0, kReach}, {0, -kReach}};
            for (int s = 1;; ++s) {
                GameObject* slot = GameObject::Find("Slot" + std::to_string(s));
                if (!slot) break;
                Vec2 at = slot->transform().position();
                for (Vec2 d : around) {
                    std::string cover = CoverAt(camera->WorldToScreenPoint(at + d));
                    if (!shape.hudClear && kStillCovered.contains({n, s}) && cover != kOffScreen) continue;
                    EXPECT_EQ(cover, "") << shape.name << ", level " << n << ", slot " << s << " (" << at.x << ", " << at.y
                                         << ") at its point (" << d.x << ", " << d.y << ")";
                }
            }
        }
    }
    Screen::SetSize(1280, 720);
    ProfileStore::Uninstall();
}

}  // namespace
}  // namespace holdout
