// Larger text where it fits: the size a label is drawn at, and the fit check the dumps report,
// with the headless metrics (half the size per character, lines 1.2 sizes high).
#include <gtest/gtest.h>

#include "platform/render/HeadlessRenderer.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextFit.h"
#include "platform/ui/UiFixture.h"

namespace holdout {
namespace {

struct TextScale : testing::UiFixture {
    HeadlessRenderer metrics;
    void TearDown() override {
        Label::textScale = 1;
        UiFixture::TearDown();
    }
    Label& Make(const std::string& text, Vec2 size, float fontSize) {
        GameObject& o = CreateUiObject("Label", canvas->transform(), size);
        Label& label = o.AddComponent<Label>(text, fontSize);
        label.wrap = false;
        return label;
    }
    float Drawn(const Label& label) { return label.DrawnSize(label.gameObject().GetComponent<RectTransform>()->Frame(), metrics); }
};

TEST_F(TextScale, LabelsGrowOnlyWhereTheLargerTextStillFits) {
    struct Case {
        const char* what;
        float scale, width;  // ten characters of size 20 are 100 wide
        float drawn;
        bool fits;
    };
    const Case cases[] = {
        {"the plain size by default", 1, 300, 20, true},
        {"larger with room to spare", 1.25f, 300, 25, true},
        {"plain where larger would overflow", 1.25f, 110, 20, true},
        {"plain, and reported, where even that overflows", 1.25f, 80, 20, false},
    };
    for (const Case& c : cases) {
        Label::textScale = c.scale;
        Label& label = Make("0123456789", {c.width, 60}, 20);
        EXPECT_EQ(Drawn(label), c.drawn) << c.what;
        EXPECT_EQ(TextFits(label, metrics), c.fits) << c.what;
    }
}

}  // namespace
}  // namespace holdout
