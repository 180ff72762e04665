#include "app/Game.h"

#include <cmath>
#include <cstdio>
#include <memory>

#include "app/Dump.h"
#include "app/HeadlessHost.h"
#include "app/ScriptRunner.h"
#include "app/scenes/SceneCatalogue.h"
#include "common/RandomCenter.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace holdout {
namespace {

int Fail(const std::string& message) {
    std::fprintf(stderr, "holdout: %s\n", message.c_str());
    return 1;
}

bool IsIndex(const std::string& s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos && s.size() < 4;
}

bool LoadFirstScene(Engine& engine, const LaunchOptions& options) {
    std::string scene = options.scene.value_or("GameMenu");
    if (!IsIndex(scene)) return engine.scenes().LoadSceneNow(scene);
    const SceneInfo* info = engine.scenes().Info(std::stoi(scene));
    if (!info) {
        Log::Error("no scene has build index " + scene);
        return false;
    }
    return engine.scenes().LoadSceneNow(info->name);
}

long long FrameBudget(const LaunchOptions& options) {
    if (options.frames) return *options.frames;
    return static_cast<long long>(std::ceil(*options.seconds / options.dt - 1e-9));
}

int RunHeadless(Engine& engine, const LaunchOptions& options) {
    HeadlessHost host;
    ScriptRunner* runner = nullptr;
    if (options.scriptPath) {
        ScriptParse script = LoadScript(*options.scriptPath);
        if (!script.error.empty()) return Fail(script.error);
        runner = &engine.AddSystem<ScriptRunner>(std::move(script.actions), *options.scriptPath, host);
    }
    for (long long frame = FrameBudget(options); frame > 0 && !engine.quitRequested(); --frame) engine.Step(options.dt);
    if (runner && runner->failed()) return Fail(runner->error());
    if (options.dumpPath)
        if (std::string error = WriteDump(*options.dumpPath); !error.empty()) return Fail(error);
    return 0;
}

}  // namespace

int RunGame(const LaunchOptions& options) {
    Engine engine;
    if (options.seed) RandomCenter::Instance().InitState(*options.seed);
    RegisterScenes(engine.scenes());
    if (!LoadFirstScene(engine, options)) return Fail("cannot start: unknown scene '" + options.scene.value_or("GameMenu") + "'");
    return RunHeadless(engine, options);
}

}  // namespace holdout
