/*
 * Checks when a label lays its text out again and when it draws the layout it kept. A counting
 * renderer is put into the render system: its measure count tells whether a frame did a layout,
 * and its recorded draws tell what came out, where and in which colour. SetUp already runs one
 * frame, so each test begins with a layout in place.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Label.h"

namespace holdout::testing {
namespace {

// Measures like the headless back end and counts the measuring: laying text out measures it,
// drawing a kept layout does not.
struct MeasureCounter final : Renderer {
    struct Drawn {
        std::string text;
        Color color;
        Vec2 topLeft;
    };
    int measures = 0;
    std::vector<Drawn> drawn;

    // Emptied at each frame's start, so drawn holds the draws of the latest frame only.
    void BeginFrame(Color) override { drawn.clear(); }
    void DrawSprite(const SpriteDraw&) override {}
    void FillRect(const Rect&, Color) override {}
    void DrawText(std::string_view utf8, const TextStyle& style, Vec2 topLeft) override {
        // The text is copied because a string_view does not keep its characters alive.
        drawn.push_back({std::string(utf8), style.color, topLeft});
    }
    float TextWidth(std::string_view utf8, const TextStyle& style) override {
        ++measures;
        return 0.5f * style.size * static_cast<float>(utf8.size());
    }
    float LineHeight(const TextStyle& style) override { return 1.2f * style.size; }
    void SetClip(const std::optional<Rect>&) override {}
    void EndFrame() override {}
};

struct LabelLayout : UiFixture {
    MeasureCounter* metrics = nullptr;
    Label* label = nullptr;
    RectTransform* rect = nullptr;

    void SetUp() override {
        UiFixture::SetUp();
        auto counter = std::make_unique<MeasureCounter>();
        // The raw pointer is taken before the move hands the counter over; afterwards the
        // unique_ptr is empty.
        metrics = counter.get();
        engine.GetSystem<RenderSystem>()->SetRenderer(std::move(counter));
        GameObject& o = CreateUiObject("Wave", canvas->transform(), {300, 60});
        label = &o.AddComponent<Label>("<color=#FF0000FF>Wave</color> 3 of 10", 20);
        rect = o.GetComponent<RectTransform>();
        Frame();
    }
    // Whether the next frame laid the text out again.
    bool Relayouts() {
        metrics->measures = 0;
        Frame();
        return metrics->measures > 0;
    }
};

TEST_F(LabelLayout, TextFontSizeAndRectangleChangesLayOutAgainNothingElseDoes) {
    struct Case {
        const char* what;
        std::function<void(LabelLayout&)> change;
        bool relayout;
    };
    // The cases run in order on one label, and their changes add up. "The same text again" assigns
    // a fresh string with equal content, so a relayout has to hang on the content, not on the
    // assignment.
    const Case cases[] = {
        {"nothing", [](LabelLayout&) {}, false},
        {"text", [](LabelLayout& t) { t.label->text = "<color=#FF0000FF>Wave</color> 4 of 10"; }, true},
        {"the same text again", [](LabelLayout& t) { t.label->text = std::string(t.label->text); }, false},
        {"font", [](LabelLayout& t) { t.label->font = "DejaVu Serif"; }, true},
        {"size", [](LabelLayout& t) { t.label->fontSize = 24; }, true},
        {"rectangle size", [](LabelLayout& t) { t.rect->sizeDelta = {200, 60}; }, true},
        {"scale", [](LabelLayout& t) { t.rect->SetScale({0.5f, 0.5f}); }, true},
        {"position", [](LabelLayout& t) { t.rect->anchoredPosition = {40, -20}; }, false},
        {"colour", [](LabelLayout& t) { t.label->color = Color::Rgb(0, 255, 0, 128); }, false},
        {"tint", [](LabelLayout& t) { t.label->tint = Color::Rgb(128, 128, 128); }, false},
    };
    for (const Case& c : cases) {
        c.change(*this);
        EXPECT_EQ(Relayouts(), c.relayout) << c.what;
    }
}

// A kept layout follows the rectangle and the label's colour; the tag's colour stays its own.
TEST_F(LabelLayout, AKeptLayoutIsDrawnWhereAndInTheColourOfNow) {
    Frame();
    // A copy, because the next frame clears drawn. The tag splits the text into two draws, the
    // coloured "Wave" first and the rest after it.
    std::vector<MeasureCounter::Drawn> before = metrics->drawn;
    ASSERT_EQ(before.size(), 2u);
    rect->anchoredPosition = {40, -20};
    label->color = Color::Rgb(0, 0, 255, 128);
    EXPECT_FALSE(Relayouts());
    ASSERT_EQ(metrics->drawn.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(metrics->drawn[i].text, before[i].text);
        EXPECT_FLOAT_EQ(metrics->drawn[i].topLeft.x, before[i].topLeft.x + 40);
        // y grows upwards, so an offset of -20 lowers the text by 20.
        EXPECT_FLOAT_EQ(metrics->drawn[i].topLeft.y, before[i].topLeft.y - 20);
    }
    // The tagged run also ignores the label's alpha of 128.
    EXPECT_EQ(metrics->drawn[0].color, Color::Rgb(255, 0, 0));
    EXPECT_EQ(metrics->drawn[1].color, Color::Rgb(0, 0, 255, 128));
}

}  // namespace
}  // namespace holdout::testing
