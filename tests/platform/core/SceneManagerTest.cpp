/*
 * Checks how the scene manager swaps scenes. Each registered scene has a name, an index and a
 * builder that fills it, and the builders here count their runs. Load calls only make a request;
 * Frame carries it out, so the tests look at the active scene before and after stepping.
 */
#include <gtest/gtest.h>

#include "platform/core/EngineFixture.h"
#include "platform/core/Log.h"

namespace holdout {
namespace {

struct Scenes : testing::EngineFixture {
    int builtMenu = 0, builtLevel = 0;
    void SetUp() override {
        EngineFixture::SetUp();
        engine.scenes().Register({"GameMenu", 0, [this](Scene& s) { ++builtMenu; s.CreateObject("Menu"); }});
        engine.scenes().Register({"Level1", 1, [this](Scene& s) { ++builtLevel; s.CreateObject("GameManager"); }});
    }
};

TEST_F(Scenes, LoadByNameOrIndexAtEndOfFrame) {
    ASSERT_TRUE(engine.scenes().LoadScene(1));
    EXPECT_EQ(engine.scenes().activeScene()->name(), "Test") << "nothing changes mid-frame";
    Frame();
    EXPECT_EQ(engine.scenes().activeScene()->name(), "Level1");
    EXPECT_NE(GameObject::Find("GameManager"), nullptr);
    ASSERT_TRUE(engine.scenes().LoadScene("GameMenu"));
    Frame();
    // The new load has removed the previous scene's objects, not merely added its own.
    EXPECT_EQ(GameObject::Find("GameManager"), nullptr);
    EXPECT_NE(GameObject::Find("Menu"), nullptr);
}

TEST_F(Scenes, BackgroundLoadFinishesOnALaterFrame) {
    auto op = engine.scenes().LoadSceneAsync("Level1");
    ASSERT_TRUE(op);
    Frame();
    EXPECT_FALSE(op->isDone);
    // The builder has not run either, so the scene is not built ahead and kept hidden.
    EXPECT_EQ(builtLevel, 0);
    Frame();
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(engine.scenes().activeScene()->buildIndex(), 1);
}

TEST_F(Scenes, HeldActivationWaitsUntilAllowed) {
    auto op = engine.scenes().LoadSceneAsync(1);
    // Set before the first Frame, because an unheld load completes on the second one. Five frames
    // are then well past that point.
    op->allowSceneActivation = false;
    Frames(5);
    EXPECT_FALSE(op->isDone);
    op->allowSceneActivation = true;
    Frame();
    EXPECT_TRUE(op->isDone);
}

TEST_F(Scenes, PersistentObjectsSurviveLoads) {
    GameObject& keeper = scene->CreateObject("Keeper");
    scene->CreateObject("Child", &keeper.transform());
    GameObject& temp = scene->CreateObject("Temp");
    // The load destroys temp and leaves its reference dangling, so survival is asked through
    // handles.
    ObjectRef keeperRef(keeper), tempRef(temp);
    DontDestroyOnLoad(keeper);
    engine.scenes().LoadScene("GameMenu");
    Frame();
    EXPECT_TRUE(keeperRef.Alive());
    EXPECT_FALSE(tempRef.Alive());
    EXPECT_NE(GameObject::Find("Keeper/Child"), nullptr);
}

TEST_F(Scenes, UnknownSceneIsAClearErrorNotACrash) {
    std::vector<std::string> errors;
    int sink = Log::AddSink([&](const LogLine& l) { if (l.level == LogLevel::Error) errors.push_back(l.text); });
    EXPECT_FALSE(engine.scenes().LoadScene("Nope"));
    EXPECT_FALSE(engine.scenes().LoadScene(99));
    EXPECT_EQ(engine.scenes().LoadSceneAsync("Nope"), nullptr);
    // The sink writes to a local vector and is removed before the ASSERT, which leaves the test at
    // once on failure and would keep the sink registered.
    Log::RemoveSink(sink);
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("'Nope'"), std::string::npos);
    EXPECT_NE(errors[1].find("99"), std::string::npos);
    // A refused request must not linger and take effect at the end of the frame.
    Frame();
    EXPECT_EQ(engine.scenes().activeScene()->name(), "Test");
}

}  // namespace
}  // namespace holdout
