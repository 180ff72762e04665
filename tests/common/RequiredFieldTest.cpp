/*
 * Covers the check a component makes before it uses an object that the scene data should supply: a
 * missing reference gives one error, and a present one is passed on without an error. A small
 * component runs the check on each poke, and the fixture gathers error lines through a log sink
 * for the tests to compare.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/EngineClockFixture.h"
#include "common/RequiredField.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace holdout {
namespace {

// A part that opens a panel when poked; the panel is scene data.
struct PanelOpener final : Component {
    void Poke() {
        if (GameObject* p = Require(*this, panel, "panel")) p->SetActive(true);
    }
    ObjectRef panel;
};

struct RequiredField : EngineClockFixture {
    std::vector<std::string> errors;
    int sink = 0;
    void SetUp() override {
        EngineClockFixture::SetUp();
        sink = Log::AddSink([this](const LogLine& l) {
            if (l.level == LogLevel::Error) errors.push_back(l.text);
        });
    }
    // The sink holds a pointer to this fixture, so it must not outlive the test.
    void TearDown() override { Log::RemoveSink(sink); }
    PanelOpener& Opener(const char* name) {
        // The parent gives the reported path two parts, as in 'Canvas/btn_Open'.
        GameObject& parent = engine.scenes().activeScene()->CreateObject("Canvas");
        return engine.scenes().activeScene()->CreateObject(name, &parent.transform()).AddComponent<PanelOpener>();
    }
};

TEST_F(RequiredField, MissingDataIsReportedOnceByPathAndField) {
    PanelOpener& opener = Opener("btn_Open");
    for (int i = 0; i < 5; ++i) opener.Poke();
    EXPECT_EQ(errors, (std::vector<std::string>{"PanelOpener on 'Canvas/btn_Open': scene data 'panel' is missing"}));

    // Same component type and same field, but another object: the first report must not silence
    // this one, and its second poke must not add a third error.
    PanelOpener& other = Opener("btn_Other");
    other.Poke();
    other.Poke();
    EXPECT_EQ(errors.size(), 2u) << "each component reports its own";
}

TEST_F(RequiredField, PresentDataIsHandedOverSilently) {
    PanelOpener& opener = Opener("btn_Open");
    GameObject& panel = engine.scenes().activeScene()->CreateObject("panel_Shop");
    panel.SetActive(false);
    opener.panel = &panel;
    opener.Poke();
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace holdout
