/*
 * Checks the camera's fit and vertical shift as plain functions, and the gate and the camera shake
 * on a stepped engine. The fit tests run tables of screen shapes and slot positions through
 * functions that need no scene. The gate and shake tests build objects in the fixture's "Level"
 * scene and step frames, since their results show only once the engine has run.
 */
#include <gtest/gtest.h>

#include "level/AspectCam.h"
#include "level/CameraShake.h"
#include "level/KeepSlotsInView.h"
#include "level/LevelFlowFixture.h"
#include "platform/store/ProfileStore.h"
#include "scenekit/Accessibility.h"

namespace holdout {
namespace {

// A screen of 0 x 0 must give the plain size 5 and not divide by zero.
TEST(CameraFit, SizeFollowsTheScreenShape) {
    struct Case {
        int w, h;
        float size;
    };
    const Case cases[] = {
        {1920, 1080, 5},    {2340, 1080, 4.14f}, {2160, 1080, 5},    {2200, 1080, 4.17f}, {1280, 720, 5},
        {2400, 1400, 5.24f}, {1280, 768, 5.38f}, {1280, 800, 5.58f}, {1440, 960, 6},      {1024, 768, 6.74f},
        {1000, 1000, 5},    {2560, 1440, 5},     {0, 0, 5},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(CameraFitSize(c.w, c.h), c.size) << c.w << " x " << c.h;
}

// The camera moves only as far as the slots need, and never on a screen tall enough for them.
TEST(CameraFit, CameraKeepsEverySlotWholeInView) {
    const std::vector<Vec2> field{{-7, -3.8f}, {0, 0.5f}, {6, 2.2f}};
    struct Case {
        std::vector<Vec2> slots;
        float halfHeight, y;
    };
    // Half a slot, 0.625, is added around each position. The bottom row at -3.8 reaches down to
    // -4.425, a view of half height 4.14 ends at -4.14, so the camera moves by -0.285. Two rows at
    // -3.8 and 3.8 span 8.85, more than the 8.28 in view.
    const Case cases[] = {
        {field, 5, 0},                    // 16:9: all in view already
        {field, 4.14f, -0.285f},          // 19.5:9: up from the bottom row
        {{{0, 3.8f}}, 4.14f, 0.285f},     // a top row pulls the other way
        {{{0, -3.8f}, {0, 3.8f}}, 4.14f, 0},  // taller than the screen: the span's middle
        {{}, 4.14f, 0},
    };
    for (const Case& c : cases) EXPECT_NEAR(SlotsInViewY(c.slots, 0.625f, c.halfHeight), c.y, 1e-4f) << c.halfHeight;
}

struct Gate : testing::LevelFlowFixture {};

TEST_F(Gate, OnlyTheFirstGateLivesAndItOutlivesTheScene) {
    AddGate();
    NextSceneAnimation* first = NextSceneAnimation::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first->animconvert, nullptr);
    AddGate();
    EXPECT_EQ(NextSceneAnimation::Instance(), first);
    engine.scenes().LoadScene("GameMenu");
    Frames(2);
    EXPECT_EQ(NextSceneAnimation::Instance(), first);
    int gates = 0;
    for (Scene* s : engine.scenes().LoadedScenes())
        for (const auto& o : s->objects()) gates += o->name() == "NextSceneCanvas" && !o->destroyPending();
    EXPECT_EQ(gates, 1);
}

struct Shake : testing::LevelFlowFixture {};

TEST_F(Shake, AHitShakesTheCameraUnlessThePlayerAskedForReducedMotion) {
    for (int reduced : {0, 1}) {
        // Written before the camera and its shake exist, so each round's new component meets the
        // setting already in place.
        ProfileStore::WriteInt(kReduceMotionKey, reduced);
        GameObject& camera = scene->CreateObject("Main Camera");
        CameraShake& shake = camera.AddComponent<CameraShake>();
        Frame();
        shake.Shake();
        Frame();
        EXPECT_EQ(shake.shaking(), reduced == 0) << "ReduceMotion " << reduced;
        EXPECT_EQ(camera.transform().localPosition() == Vec2{}, reduced == 1) << "ReduceMotion " << reduced;
    }
}

}  // namespace
}  // namespace holdout
