// Frame time of the desktop window with 2,000 sprites and 200 labels (and a smaller scene):
// input, engine step, world and UI drawing and the present; beside it, in the same window, the
// same frame's draw list handed straight to SDL with nothing of the engine, and the ratio of the
// two. The two kinds of frame take turns in short rounds, so a busy machine slows both alike;
// each prints the median round. Then the engine's step without a display. Needs a display;
// without one it runs itself under xvfb-run. SDL_RENDER_DRIVER picks another render driver.

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/sdl/DrawList.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/Window.h"
#include "platform/ui/FrontEnd.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "support/XvfbRelaunch.h"

namespace holdout {
namespace {

using WallClock = std::chrono::steady_clock;

constexpr int kRounds = 15;
constexpr int kFramesPerRound = 8;

const char* kSprites[] = {"towers/machine_1", "towers/ice_2", "towers/tesla_3", "enemies/1enemy", "enemies/8enemy",
                          "bullets/bullet", "effects/spark", "world/slot"};

// Moving sprites so nothing is cached on screen: each frame really draws.
struct Drift final : Component {
    Vec2 velocity;
    void Update() override {
        Vec2 p = transform().position() + velocity * (1.0f / 60);
        if (p.x < -9 || p.x > 9) velocity.x = -velocity.x;
        if (p.y < -5 || p.y > 5) velocity.y = -velocity.y;
        transform().SetPosition(p);
    }
};

void Build(Scene& scene, int sprites, int labels) {
    GameObject& cam = scene.CreateObject("Main Camera");
    cam.AddComponent<Camera>();
    for (int i = 0; i < sprites; ++i) {
        GameObject& o = scene.CreateObject("S" + std::to_string(i));
        o.transform().SetPosition({-9.0f + (i * 37 % 180) * 0.1f, -5.0f + (i * 53 % 100) * 0.1f});
        o.AddComponent<SpriteRenderer>(kSprites[i % 8], Vec2{0.6f, 0.6f}).sortingOrder = i % 5;
        o.AddComponent<Drift>().velocity = {((i % 7) - 3) * 0.3f, ((i % 5) - 2) * 0.3f};
    }
    GameObject& canvas = CreateCanvas(scene, "Canvas");
    for (int i = 0; i < labels; ++i) {
        GameObject& o = CreateUiObject("L" + std::to_string(i), canvas.transform(), {120, 30});
        o.GetComponent<RectTransform>()->anchoredPosition = {-580.0f + (i % 10) * 128, -330.0f + (i / 10) * 34};
        o.AddComponent<Label>(i % 3 ? "$ " + std::to_string(i * 25) : "<color=#FFD34D>Wave</color> " + std::to_string(i), 22);
    }
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Milliseconds a frame over one round of `frame()`.
template <class Frame>
double Round(Frame frame) {
    WallClock::time_point start = WallClock::now();
    for (int i = 0; i < kFramesPerRound; ++i) frame();
    return std::chrono::duration<double, std::milli>(WallClock::now() - start).count() / kFramesPerRound;
}

bool CompareWithBareSdl(int sprites, int labels) {
    Engine engine;
    std::string error;
    WindowOptions options;
    options.vsync = false;
    auto window = Window::Open(engine, options, error);
    if (!window) {
        std::fprintf(stderr, "bench_render: %s\n", error.c_str());
        return false;
    }
    engine.scenes().Register({"Bench", 0, [&](Scene& s) { Build(s, sprites, labels); }});
    engine.scenes().LoadSceneNow("Bench");
    for (int i = 0; i < 10; ++i) window->Frame(1.0 / 60);  // rasterise sprites and text once
    auto& drawing = static_cast<SdlRenderer&>(engine.GetSystem<RenderSystem>()->renderer());
    const DrawList list = drawing.shownFrame();  // its textures stay in the engine's caches
    SDL_Renderer* sdl = SDL_GetRenderer(window->sdlWindow());
    std::vector<double> engineMs, bareMs;
    int shown = 0;
    for (int r = 0; r < kRounds; ++r) {
        engineMs.push_back(Round([&] {
            window->Frame(1.0 / 60);
            shown += window->lastFrameShown();
        }));
        bareMs.push_back(Round([&] {
            list.Submit(sdl);
            SDL_RenderPresent(sdl);
        }));
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdl, &info);
    double e = Median(engineMs), b = Median(bareMs);
    std::printf("  %4d sprites %3d labels (%zu draws), renderer %s: engine %.2f ms, bare SDL %.2f ms, ratio %.2f",
                sprites, labels, list.commands().size(), info.name, e, b, e / b);
    if (shown != kRounds * kFramesPerRound) std::printf(" (only %d of the engine's frames were drawn)", shown);
    std::printf("\n");
    return true;
}

// The same frame without a display: what the engine, the sorting and the text layout cost.
void HeadlessFrame() {
    Engine engine;
    AddHeadlessFrontEnd(engine);
    engine.scenes().Register({"Bench", 0, [&](Scene& s) { Build(s, 2000, 200); }});
    engine.scenes().LoadSceneNow("Bench");
    for (int i = 0; i < 10; ++i) engine.Step(1.0 / 60);
    std::vector<double> ms;
    for (int r = 0; r < kRounds; ++r) ms.push_back(Round([&] { engine.Step(1.0 / 60); }));
    std::printf("  headless, 2000 sprites 200 labels: %.3f ms a frame\n", Median(ms));
}

}  // namespace
}  // namespace holdout

int main(int argc, char** argv) {
    holdout::testing::RelaunchUnderXvfbWithoutDisplay(std::vector<std::string>(argv, argv + argc));
    std::printf("bench_render: median of %d rounds of %d frames each, engine and bare SDL in turn\n", holdout::kRounds,
                holdout::kFramesPerRound);
    for (auto [sprites, labels] : {std::pair{2000, 200}, std::pair{500, 50}})
        if (!holdout::CompareWithBareSdl(sprites, labels)) return 1;
    holdout::HeadlessFrame();
    return 0;
}
