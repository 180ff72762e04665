/*
 * Checks what the world pass and the camera put on screen, and in which order. A recording
 * renderer takes the place of a real one, and each test builds sprites, text or particles, runs
 * frames, then compares the recorded draws. One table-driven test also counts how often the pass
 * sorts, to show that its kept draw list is reused. The camera test checks the mapping between
 * world units and pixels, and the particle test follows an effect through pause, end and restart.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/core/EngineFixture.h"
#include "platform/render/Camera.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"
#include "platform/render/WorldPass.h"

namespace holdout::testing {
namespace {

// Keeps the sprites of a frame in the order they were drawn.
struct SpriteLog final : Renderer {
    std::vector<SpriteDraw> sprites;
    // Sprites and texts share this list, so it shows how the two are interleaved.
    std::vector<std::string> names;
    std::vector<Vec2> textCorners;
    std::vector<float> textSizes;
    void BeginFrame(Color) override {
        // Clearing here and not in EndFrame leaves the last frame readable after Frame() returns.
        sprites.clear();
        names.clear();
        textCorners.clear();
        textSizes.clear();
    }
    void DrawSprite(const SpriteDraw& d) override {
        sprites.push_back(d);
        names.emplace_back(d.sprite);
    }
    void FillRect(const Rect&, Color) override {}
    void DrawText(std::string_view text, const TextStyle& style, Vec2 topLeft) override {
        // The prefix keeps a text apart from a sprite that has the same name.
        names.push_back("text " + std::string(text));
        textCorners.push_back(topLeft);
        textSizes.push_back(style.size);
    }
    // Fixed metrics, 10 pixels a letter and 20 a line, let a test work out text positions by hand.
    float TextWidth(std::string_view text, const TextStyle&) override { return 10.0f * static_cast<float>(text.size()); }
    float LineHeight(const TextStyle&) override { return 20; }
    void SetClip(const std::optional<Rect>&) override {}
    void EndFrame() override {}
};

struct WorldFixture : EngineFixture {
    SpriteLog* log = nullptr;
    Camera* camera = nullptr;
    WorldPass* pass = nullptr;
    void SetUp() override {
        EngineFixture::SetUp();
        Screen::SetSize(1280, 720);
        auto recorder = std::make_unique<SpriteLog>();
        // Both raw pointers are taken before the unique_ptrs are moved into the engine. From then
        // on the engine owns the objects and the fixture only looks at them.
        log = recorder.get();
        auto world = std::make_unique<WorldPass>();
        pass = world.get();
        engine.AddSystem<RenderSystem>(std::move(recorder)).AddPass(std::move(world));
        GameObject& cam = scene->CreateObject("Main Camera");
        cam.SetTag("MainCamera");
        camera = &cam.AddComponent<Camera>();
    }
    SpriteRenderer& Sprite(const std::string& name, int order, float depth = 0, Vec2 at = {}) {
        GameObject& o = scene->CreateObject(name);
        o.transform().SetPosition(at);
        auto& s = o.AddComponent<SpriteRenderer>(name);
        s.sortingOrder = order;
        s.depth = depth;
        return s;
    }
};

using WorldDrawing = WorldFixture;

// Lower orders draw first; within order 5, depth 2 comes before depth -2, and the two enemies at
// -2 keep the order they were created in. The hidden sprite is missing although its order is the
// highest.
TEST_F(WorldDrawing, SortedByOrderThenDepthThenEnableOrder) {
    Sprite("bullet", 9);
    Sprite("far-enemy", 5, 2);
    Sprite("grass", -100);
    Sprite("near-enemy", 5, -2);
    Sprite("tower", 5, -2);
    Sprite("hidden", 50).visible = false;
    Frame();
    std::vector<std::string> want{"grass", "far-enemy", "near-enemy", "tower", "bullet"};
    EXPECT_EQ(log->names, want);
}

// The draw list is kept between frames: whatever changes the set or the order is drawn as it
// should be, and only a change of order sorts it again.
struct ListChange {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    std::function<void(WorldFixture&, SpriteRenderer& a, SpriteRenderer& b, SpriteRenderer& c)> apply;
    std::vector<std::string> drawn;
    // True if the change must cost exactly one sort, false if it must cost none.
    bool sorts;
};

const ListChange kListChanges[] = {
    {"Nothing", [](auto&, auto&, auto&, auto&) {}, {"a", "b", "c"}, false},
    {"Moved", [](auto&, auto& a, auto&, auto&) { a.transform().SetPosition({3, 1}); }, {"a", "b", "c"}, false},
    {"Hidden", [](auto&, auto&, auto& b, auto&) { b.visible = false; }, {"a", "c"}, false},
    {"Disabled", [](auto&, auto&, auto& b, auto&) { b.gameObject().SetActive(false); }, {"a", "c"}, false},
    {"Destroyed", [](auto&, auto&, auto& b, auto&) { Destroy(b.gameObject()); }, {"a", "c"}, false},
    {"JoinsOnTop", [](auto& f, auto&, auto&, auto&) { f.Sprite("d", 9); }, {"a", "b", "c", "d"}, false},
    {"JoinsBelow", [](auto& f, auto&, auto&, auto&) { f.Sprite("d", 0); }, {"d", "a", "b", "c"}, true},
    {"Order", [](auto&, auto& a, auto&, auto&) { a.sortingOrder = 5; }, {"b", "c", "a"}, true},
    {"Depth",
     [](auto&, auto&, auto&, auto& c) {
         // Order 2 ties c with b, and the greater depth, 1 against 0, then puts c in front of b in
         // the list.
         c.sortingOrder = 2;
         c.depth = 1;
     },
     {"a", "c", "b"}, true},
    {"EnabledAgainBehindItsEqual",
     [](auto&, auto& a, auto& b, auto&) {
         // Order 1 ties b with a. Switching a off and on makes it the later one to be enabled, so
         // b now comes first.
         b.sortingOrder = 1;
         a.gameObject().SetActive(false);
         a.gameObject().SetActive(true);
     },
     {"b", "a", "c"}, true},
    // More than the enabled list remembers leaving at once, and more out of place at once than
    // are inserted one by one.
    {"ManyLeaveAtOnce",
     [](auto& f, auto&, auto&, auto&) {
         std::vector<SpriteRenderer*> many;
         // Order 9 lies above a, b and c, so these 1100 join at the end without a sort. The frame
         // below draws them once before they all leave together, and that frame counts towards the
         // expected zero as well.
         for (int i = 0; i < 1100; ++i) many.push_back(&f.Sprite("e", 9));
         f.Frame();
         for (SpriteRenderer* s : many) s->gameObject().SetActive(false);
     },
     {"a", "b", "c"}, false},
    {"ManyJoinOnBothSides",
     [](auto& f, auto&, auto&, auto&) {
         // Of the 70 new sprites, 35 belong before a and 35 after c, created in turn so that
         // neither group arrives as one run.
         for (int i = 0; i < 35; ++i) {
             f.Sprite("low", 0);
             f.Sprite("high", 9);
         }
     },
     [] {
         // Gives 73 names: 35 low, the three old ones, 35 high.
         std::vector<std::string> drawn(35, "low");
         drawn.insert(drawn.end(), {"a", "b", "c"});
         drawn.insert(drawn.end(), 35, "high");
         return drawn;
     }(),
     true},
};

struct KeptDrawList : WorldFixture, ::testing::WithParamInterface<ListChange> {};

TEST_P(KeptDrawList, SortsAgainOnlyWhenTheOrderChanges) {
    SpriteRenderer& a = Sprite("a", 1);
    SpriteRenderer& b = Sprite("b", 2);
    SpriteRenderer& c = Sprite("c", 3);
    Frame();
    // Taken after the first frame, so the sort that built the list is not counted.
    const std::size_t sorted = pass->sorts();
    GetParam().apply(*this, a, b, c);
    Frames(2);  // a destroyed object is gone after the frame it was destroyed in
    EXPECT_EQ(log->names, GetParam().drawn);
    // The count spans both frames, so a change that sorts must do so once and not again in the
    // second frame.
    EXPECT_EQ(pass->sorts() - sorted, GetParam().sorts ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Changes, KeptDrawList, ::testing::ValuesIn(kListChanges),
                         [](const ::testing::TestParamInfo<ListChange>& info) { return std::string(info.param.name); });

TEST_F(WorldDrawing, TextSortsWithTheSpritesCentredOnItsObject) {
    Sprite("under", 5);
    Sprite("over", 20);
    GameObject& popup = scene->CreateObject("popup");
    auto& text = popup.AddComponent<TextRenderer>();
    text.text = "+10";
    text.sortingOrder = 10;
    text.size = 0.5f;
    // Its text stays empty; the draw list below shows that it adds no entry.
    scene->CreateObject("empty").AddComponent<TextRenderer>();  // nothing to draw
    Frame();
    EXPECT_EQ(log->names, (std::vector<std::string>{"under", "text +10", "over"}));
    Vec2 centre = camera->WorldToScreenPoint({0, 0});
    ASSERT_EQ(log->textCorners.size(), 1u);
    EXPECT_EQ(log->textCorners[0], (Vec2{centre.x - 15, centre.y + 10}));  // 3 letters of 10 px, a line of 20
    // At 72 pixels per unit, a size of 0.5 world units comes to 36 pixels.
    EXPECT_FLOAT_EQ(log->textSizes[0], 0.5f * camera->pixelsPerUnit());
}

TEST_F(WorldDrawing, CameraMapsWorldToScreenBothWays) {
    // Size 5 on 720 pixels: 72 pixels per world unit, the camera's position at the centre.
    camera->transform().SetPosition({1, 0});
    EXPECT_FLOAT_EQ(camera->pixelsPerUnit(), 72);
    EXPECT_EQ(camera->WorldToScreenPoint({1, 0}), (Vec2{640, 360}));
    // Two units right of the camera is 640 + 2 * 72 = 784, and one unit down is 360 - 72 = 288, so
    // screen y grows upwards like world y.
    EXPECT_EQ(camera->WorldToScreenPoint({3, -1}), (Vec2{784, 288}));
    EXPECT_EQ(camera->ScreenToWorldPoint({784, 288}), (Vec2{3, -1}));
    camera->SetOrthographicSize(4.14f);  // a 21:9 phone sees less height, bigger sprites
    auto& s = Sprite("tower", 0, 0, {1, 0});
    s.transform().SetLocalScale({-2, 1});
    Frame();
    ASSERT_EQ(log->sprites.size(), 1u);
    // The size is half the visible height, so 8.28 units fill 720 pixels, about 86.96 each. The
    // sprite is 2 units wide after scaling, about 173.9 pixels, and the width stays positive
    // despite the scale of -2.
    EXPECT_NEAR(log->sprites[0].rect.width(), 2 * 720 / 8.28f, 0.01f);
    EXPECT_TRUE(log->sprites[0].flipX);  // a negative scale mirrors
}

TEST_F(WorldDrawing, ParticlesPlayStopAndEndOnGameTime) {
    GameObject& fx = scene->CreateObject("DesTroyParticle");
    auto& ps = fx.AddComponent<ParticleSystem>();
    ps.burst = 12;
    ps.emissionRate = 0;
    EXPECT_TRUE(ps.isPlaying());
    Frame();  // set up after creation: the first frame plays with it
    EXPECT_EQ(ps.particles().size(), 12u);
    EXPECT_EQ(log->sprites.size(), 12u);
    // RunFor still runs frames, but game time stands still, so the particles do not age. The same
    // two seconds at scale 1 are enough to end the effect.
    engine.clock().SetTimeScale(0);
    RunFor(2);
    EXPECT_FALSE(ps.isStopped());  // a paused game holds the effect
    engine.clock().SetTimeScale(1);
    RunFor(2);
    EXPECT_TRUE(ps.isStopped());

    // With looping on, the effect does not end by itself, so this half needs Stop. More than 12
    // particles shows that the rate adds to what the burst gives.
    ps.loop = true;
    ps.emissionRate = 30;
    ps.Play();
    RunFor(3);
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_GT(ps.particles().size(), 12u);
    ps.Stop();
    RunFor(2);
    EXPECT_TRUE(ps.isStopped());
}

}  // namespace
}  // namespace holdout::testing
