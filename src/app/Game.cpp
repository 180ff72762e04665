#include "app/Game.h"

#include <cmath>
#include <filesystem>
#include <cstdio>
#include <memory>

#include "app/Dump.h"
#include "app/EngineSetup.h"
#include "app/HeadlessHost.h"
#include "app/ScriptRunner.h"
#include "app/scenes/SceneCatalogue.h"
#include "common/RandomCenter.h"
#include "platform/store/ProfileDatabase.h"
#include "platform/store/ProfileJson.h"
#include "platform/store/ProfileLocation.h"
#include "platform/store/ProfileStore.h"
#include "profile/ProfileKeys.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/input/EventSystem.h"
#include "platform/sdl/Window.h"
#include "platform/ui/FrontEnd.h"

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

bool StartScene(Engine& engine, const LaunchOptions& options) {
    AddGameSystems(engine);
    return LoadFirstScene(engine, options);
}

int UnknownScene(const LaunchOptions& options) {
    return Fail("cannot start: unknown scene '" + options.scene.value_or("GameMenu") + "'");
}

int RunHeadless(Engine& engine, const LaunchOptions& options) {
    AddHeadlessFrontEnd(engine);
    engine.AddSystem<AudioSystem>(std::make_unique<NullAudioBackend>());
    if (!StartScene(engine, options)) return UnknownScene(options);
    HeadlessHost host(*engine.GetSystem<EventSystem>());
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

std::unique_ptr<ProfileDatabase> OpenProfile(const LaunchOptions& options) {
    std::filesystem::path file = options.profilePath ? std::filesystem::path(*options.profilePath) : ProfileLocation::Default();
    if (file.empty()) {
        Log::Error("no place for the profile: set HOME or XDG_DATA_HOME, or pass --profile FILE");
        return nullptr;
    }
    return ProfileDatabase::Open(file);
}

// --set KEY=VALUE, typed by the key catalogue, before the first frame.
std::string ApplyAssignments(const LaunchOptions& options) {
    for (const std::string& assignment : options.assignments)
        if (std::optional<std::string> refused = ApplyAssignment(assignment)) return "--set " + assignment + ": " + *refused;
    return "";
}

int RunInWindow(Engine& engine, const LaunchOptions& options) {
    WindowOptions windowOptions;
    windowOptions.seconds = options.seconds;
    windowOptions.frames = options.frames;
    windowOptions.screenshotPath = options.screenshotPath;
    std::string error;
    std::unique_ptr<Window> window = Window::Open(engine, windowOptions, error);
    if (!window) return Fail("cannot open the window: " + error);
    if (!StartScene(engine, options)) return UnknownScene(options);
    return window->Run();
}

}  // namespace

int PrintProfile(const LaunchOptions& options) {
    if (!std::filesystem::exists(*options.profilePath)) return Fail("no profile at '" + *options.profilePath + "'");
    std::unique_ptr<ProfileDatabase> profile = OpenProfile(options);
    if (!profile) return Fail("cannot open the profile");
    std::printf("%s\n", ProfileToJson(*profile).dump(2).c_str());
    return 0;
}

int RunGame(const LaunchOptions& options) {
    std::unique_ptr<ProfileDatabase> profile = OpenProfile(options);  // outlives the engine's last save
    if (!profile) return Fail("cannot open the profile");
    ProfileStore::Install(*profile);
    if (std::string error = ApplyAssignments(options); !error.empty()) return Fail(error);

    Engine engine;
    if (options.seed) RandomCenter::Instance().InitState(*options.seed);
    RegisterScenes(engine.scenes());
    return options.headless ? RunHeadless(engine, options) : RunInWindow(engine, options);
}

}  // namespace holdout
