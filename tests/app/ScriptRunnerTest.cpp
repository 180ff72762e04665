/*
 * Plays short scripts against a fixture engine and checks what the runner does with each line when
 * it falls due. The text goes through ParseScript into a ScriptRunner added to the engine, and the
 * test then moves time on by frames. Pointer, typing, key and dump lines reach a recording host,
 * whose list of calls is the evidence, while speed and quit act on the engine itself. Objects a
 * script names must exist in the scene before their line is due.
 */
#include <gtest/gtest.h>

#include "app/ScriptRunner.h"
#include "platform/core/EngineFixture.h"

namespace holdout {
namespace {

// Records what the runner asked for.
struct RecordingHost : ScriptHost {
    std::vector<std::string> calls;
    // The object's own name is recorded, not the path the script used, so "click No_Main/Info"
    // appears as "click Info". Only a drag adds a second name.
    std::string Pointer(const std::string& verb, GameObject& target, GameObject* dropOn) override {
        calls.push_back(verb + " " + target.name() + (dropOn ? " " + dropOn->name() : ""));
        return "";
    }
    std::string Type(GameObject& target, const std::string& text) override {
        calls.push_back("type " + target.name() + " " + text);
        return "";
    }
    std::string Back() override { calls.push_back("back"); return ""; }
    std::string Dump(const std::string& path) override { calls.push_back("dump " + path); return ""; }
    std::string Screenshot(const std::string& path) override { return "no window for " + path; }
    std::string Page(const std::string& script) override { calls.push_back("page " + script); return ""; }
};

struct Runner : testing::EngineFixture {
    RecordingHost host;
    ScriptRunner& Start(const char* text) {
        ScriptParse p = ParseScript(text, "bot.txt");
        EXPECT_EQ(p.error, "");
        return engine.AddSystem<ScriptRunner>(std::move(p.actions), "bot.txt", host);
    }
};

TEST_F(Runner, ActionsRunWhenDueInOrder) {
    scene->CreateObject("Panel");
    GameObject& menu = scene->CreateObject("No_Main");
    scene->CreateObject("Info", &menu.transform());
    scene->CreateObject("Slot");
    // Two lines share the time 0.1 and must keep their script order. The first 0.2 seconds reach
    // only those two; the lines at 0.5 and 1 fall in the next second.
    ScriptRunner& runner = Start("0.1 click No_Main/Info\n0.1 drag Panel Slot\n0.5 type Panel hi there\n1 key back\n");
    RunFor(0.2);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"click Info", "drag Panel Slot"}));
    RunFor(1.0);
    EXPECT_EQ(host.calls.size(), 4u);
    EXPECT_EQ(host.calls[2], "type Panel hi there");
    EXPECT_TRUE(runner.finished());
    EXPECT_FALSE(runner.failed());
}

TEST_F(Runner, SpeedChangesTimeScaleAndGameTimeActionsFollowIt) {
    scene->CreateObject("Button");
    // The speed lines run on real time, so the one at 0.5 still comes due while game time stands
    // at 0. By 0.7 real seconds about 0.2 game seconds have passed, enough for the click at 0.1g.
    Start("0 speed 0\n0.5 speed 1\n0.1g click Button\n");
    RunFor(0.4);
    EXPECT_TRUE(host.calls.empty()) << "game time stands still at speed 0";
    RunFor(0.3);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"click Button"}));
}

TEST_F(Runner, QuitEndsTheRunWhenDueAndNotBefore) {
    ScriptRunner& runner = Start("0.1 dump a.json\n0.3 quit\n");
    RunFor(0.2);
    EXPECT_FALSE(engine.quitRequested());
    RunFor(0.2);
    EXPECT_TRUE(engine.quitRequested());
    EXPECT_FALSE(runner.failed());
    EXPECT_EQ(host.calls, (std::vector<std::string>{"dump a.json"}));
}

TEST_F(Runner, UnknownObjectOrFailingVerbEndsTheRunWithItsLine) {
    GameObject& hidden = scene->CreateObject("Hidden");
    hidden.SetActive(false);
    ScriptRunner& runner = Start("0 click Hidden\n0 click Other\n");
    Frame();
    EXPECT_TRUE(runner.failed());
    EXPECT_EQ(runner.error(), "bot.txt:1: no active object named 'Hidden'");
    EXPECT_TRUE(engine.quitRequested());
    EXPECT_TRUE(host.calls.empty());
}

}  // namespace
}  // namespace holdout
