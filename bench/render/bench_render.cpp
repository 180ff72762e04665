// Frame time of the desktop window with 2,000 sprites and 200 labels: input, engine step, world
// and UI drawing and the present. Needs a display; without one it runs itself under xvfb-run.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/sdl/Window.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/FrontEnd.h"
#include "platform/ui/UiFactory.h"
#include "support/XvfbRelaunch.h"

namespace holdout {
namespace {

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

void BM_RenderFrame(benchmark::State& state) {
    Engine engine;
    std::string error;
    WindowOptions options;
    options.vsync = false;
    auto window = Window::Open(engine, options, error);
    if (!window) {
        state.SkipWithError(error.c_str());
        return;
    }
    int sprites = static_cast<int>(state.range(0)), labels = static_cast<int>(state.range(1));
    engine.scenes().Register({"Bench", 0, [&](Scene& s) { Build(s, sprites, labels); }});
    engine.scenes().LoadSceneNow("Bench");
    for (int i = 0; i < 10; ++i) window->Frame(1.0 / 60);  // rasterise sprites and text once
    for (auto _ : state) window->Frame(1.0 / 60);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(SDL_GetRenderer(window->sdlWindow()), &info);
    state.SetLabel(std::string("renderer ") + info.name);
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
// The same frame without a display: what the engine, the sorting and the text layout cost.
void BM_HeadlessFrame(benchmark::State& state) {
    Engine engine;
    AddHeadlessFrontEnd(engine);
    engine.scenes().Register({"Bench", 0, [&](Scene& s) { Build(s, 2000, 200); }});
    engine.scenes().LoadSceneNow("Bench");
    for (auto _ : state) engine.Step(1.0 / 60);
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_RenderFrame)->Args({2000, 200})->Args({500, 50})->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace holdout

int main(int argc, char** argv) {
    holdout::testing::RelaunchUnderXvfbWithoutDisplay(std::vector<std::string>(argv, argv + argc));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
