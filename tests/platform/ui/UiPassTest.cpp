#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Label.h"

namespace holdout::testing {
namespace {

using UiPassTest = UiFixture;

// Menus hide panels by scaling them to nothing; their labels must not leave a speck behind.
TEST_F(UiPassTest, APanelScaledToNothingDrawsNoText) {
    GameObject& panel = CreateUiObject("Panel", canvas->transform(), {400, 200});
    CreateUiObject("Title", panel.transform(), {300, 60}).AddComponent<Label>("DIFFICULTY", 40);
    auto& renderer = static_cast<HeadlessRenderer&>(engine.GetSystem<RenderSystem>()->renderer());
    struct Case {
        float scale;
        int texts;
    };
    for (Case c : {Case{1, 1}, Case{0, 0}, Case{0.5f, 1}}) {
        panel.transform().SetLocalScale({c.scale, c.scale});
        Frame();
        Frame();
        EXPECT_EQ(renderer.lastFrame().texts, c.texts) << c.scale;
    }
}

}  // namespace
}  // namespace holdout::testing
