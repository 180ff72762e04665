#include "app/Game.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <cstdio>
#include <memory>
#include <thread>

#include "app/AdServicesSetup.h"
#include "app/DesktopServices.h"
#include "app/Dump.h"
#include "app/EngineSetup.h"
#include "app/DriverHost.h"
#include "app/ReadySignal.h"
#include "app/ScriptRunner.h"
#include "app/scenes/SceneCatalogue.h"
#include "app/scenes/StoreServices.h"
#include "common/RandomCenter.h"
#include "net/config/ServerConfigLoader.h"
#include "net/config/ServerSettings.h"
#include "payment/PayWebViewCanvas.h"
#include "platform/device/DesktopDevice.h"
#include "platform/services/DesktopSharing.h"
#include "platform/webview/UrlPolicy.h"
#include "platform/store/CacheLocation.h"
#include "platform/store/ProfileDatabase.h"
#include "platform/store/ProfileJson.h"
#include "platform/store/ProfileLocation.h"
#include "platform/store/ProfileStore.h"
#include "profile/ProfileKeys.h"
#include "profile/ProfileSetup.h"
#include "resume/LevelSaver.h"
#include "scenekit/Accessibility.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Screen.h"
#include "platform/core/Scene.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/input/EventSystem.h"
#include "platform/webview/HelperWebViewFactory.h"
#include "platform/webview/WebViewHost.h"
#include "platform/ui/FrontEnd.h"
#include "platform/window/WindowModule.h"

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

// The services hub wakes with the first scene, whichever it is: a run started in a level still
// hears its advertisements.
bool StartScene(Engine& engine, const LaunchOptions& options) {
    AddGameSystems(engine);
    if (!LoadFirstScene(engine, options)) return false;
    CreateStoreServices(*engine.scenes().activeScene());
    if (options.readyFd) engine.AddSystem<ReadySignal>(*options.readyFd);
    return true;
}

std::string UnknownSceneText(const LaunchOptions& options) {
    return "cannot start: unknown scene '" + options.scene.value_or("GameMenu") + "'";
}

int UnknownScene(const LaunchOptions& options) { return Fail(UnknownSceneText(options)); }

// The script's runner on `host`, or null without --script; `error` says why a script was refused.
ScriptRunner* AddScript(Engine& engine, const LaunchOptions& options, ScriptHost& host, std::string& error) {
    if (!options.scriptPath) return nullptr;
    ScriptParse script = LoadScript(*options.scriptPath);
    error = script.error;
    if (!error.empty()) return nullptr;
    return &engine.AddSystem<ScriptRunner>(std::move(script.actions), *options.scriptPath, host);
}

// A headless run starts no program of the desktop's: links are only written to the log.
void UseHeadlessDevice() {
    Device::Install(std::make_unique<DesktopDevice>([](const std::string& url) {
        Log::Info("link not opened in a headless run: " + RedactedUrl(url));
        return true;
    }));
}

// The state of the game at each level save (PREFIX1.json, PREFIX2.json, ... in the order of the
// saves), for comparing with the level taken up again later.
void DumpAtSaves(const LaunchOptions& options) {
    if (!options.saveDumpPrefix) return;
    LevelSaver::onSaved = [prefix = *options.saveDumpPrefix, n = 0]() mutable {
        if (std::string error = WriteDump(prefix + std::to_string(++n) + ".json"); !error.empty()) Log::Error(error);
    };
}

// The front end of a run without a window: a renderer that only measures, and silence.
void UseHeadlessFrontEnd(Engine& engine, const LaunchOptions& options) {
    AddHeadlessFrontEnd(engine);
    Screen::SetSize(options.width, options.height);
    engine.AddSystem<AudioSystem>(std::make_unique<NullAudioBackend>());
}

// Frames of the fixed step, as fast as they go or kept to the wall clock, until a quit request.
void StepFrames(Engine& engine, const LaunchOptions& options, long long frames) {
    auto start = std::chrono::steady_clock::now();
    for (long long frame = 0; frame < frames && !engine.quitRequested(); ++frame) {
        if (options.paced) std::this_thread::sleep_until(start + std::chrono::duration<double>(frame * options.dt));
        engine.Step(options.dt);
    }
}

int RunHeadless(Engine& engine, const LaunchOptions& options) {
    UseHeadlessDevice();
    DumpAtSaves(options);
    UseHeadlessFrontEnd(engine, options);
    if (!StartScene(engine, options)) return UnknownScene(options);
    DriverHost host(*engine.GetSystem<EventSystem>(), nullptr);
    std::string scriptError;
    ScriptRunner* runner = AddScript(engine, options, host, scriptError);
    if (!scriptError.empty()) return Fail(scriptError);
    StepFrames(engine, options, FrameBudget(options));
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

// --set KEY=VALUE, typed by the key catalogue, before the first frame. A fresh profile gets its
// first-run values before them, so the menu finds it set up and the assignments stand.
std::string ApplyAssignments(const LaunchOptions& options) {
    if (!options.assignments.empty()) RunFirstRunBlock();
    for (const std::string& assignment : options.assignments)
        if (std::optional<std::string> refused = ApplyAssignment(assignment)) return "--set " + assignment + ": " + *refused;
    return "";
}

// Payment pages inside the window, where this build has the web view's helper.
void UseWebViews(Engine& engine, GameWindow& window) {
    std::string helper = HelperWebViewFactory::BuiltHelper();
    if (helper.empty()) return Log::Warning("no web view in this build: payment pages open in the browser");
    engine.AddSystem<WebViewHost>(std::make_unique<HelperWebViewFactory>(helper, window.NativeId()));
}

// Sprite rasters are kept with the profile's caches; without a place for them, every start
// rasterises again.
std::filesystem::path RasterFolder(const LaunchOptions& options) {
    std::filesystem::path caches =
        options.profilePath ? CacheLocation::BesideProfile(*options.profilePath) : CacheLocation::Default();
    return caches.empty() ? caches : caches / "sprites";
}

// A scene and its script, on the front end the engine has.
struct ScriptedScene {
    std::unique_ptr<DriverHost> host;
    ScriptRunner* runner = nullptr;
    std::string error;
};

ScriptedScene StartScripted(Engine& engine, const LaunchOptions& options, GameWindow* window) {
    ScriptedScene run;
    if (!StartScene(engine, options)) {
        run.error = UnknownSceneText(options);
        return run;
    }
    run.host = std::make_unique<DriverHost>(*engine.GetSystem<EventSystem>(), window);
    run.runner = AddScript(engine, options, *run.host, run.error);
    return run;
}

// --fast-forward: the scene starts and plays its first seconds on the fixed step, script
// included, undrawn and silent; the window opened after it draws the same engine from then on.
ScriptedScene FastForward(Engine& engine, const LaunchOptions& options) {
    UseHeadlessFrontEnd(engine, options);
    ScriptedScene run = StartScripted(engine, options, nullptr);
    if (run.error.empty()) StepFrames(engine, options, static_cast<long long>(std::ceil(*options.fastForward / options.dt - 1e-9)));
    return run;
}

int RunInWindow(Engine& engine, const LaunchOptions& options) {
    ScriptedScene run;
    if (options.fastForward) run = FastForward(engine, options);
    if (!run.error.empty()) return Fail(run.error);
    if (run.runner && run.runner->failed()) return Fail(run.runner->error());
    WindowOptions windowOptions;
    windowOptions.width = options.width;
    windowOptions.height = options.height;
    windowOptions.seconds = options.seconds;
    if (options.fastForward) *windowOptions.seconds -= *options.fastForward;
    windowOptions.frames = options.frames;
    windowOptions.screenshotPath = options.screenshotPath;
    if (options.renderDriver) windowOptions.renderDriver = *options.renderDriver;
    windowOptions.showsMenu = [&engine] {
        const Scene* scene = engine.scenes().activeScene();
        return scene && !IsLevelScene(scene->buildIndex());
    };
    windowOptions.rasterFolder = RasterFolder(options);
    std::string error;
    std::unique_ptr<GameWindow> window = WindowModule::Open(engine, windowOptions, error);
    if (!window) return Fail("cannot open the window: " + error);
    if (options.webview != "none") UseWebViews(engine, *window);
    std::unique_ptr<DesktopSharing> sharing = ShareFromWindow(*window);
    if (run.host) {
        run.host->UseWindow(window.get());
    } else {
        run = StartScripted(engine, options, window.get());
        if (!run.error.empty()) return Fail(run.error);
    }
    int result = window->Run();
    if (run.runner && run.runner->failed()) return Fail(run.runner->error());
    return result;
}

}  // namespace

int PrintProfile(const LaunchOptions& options) {
    if (!std::filesystem::exists(*options.profilePath)) return Fail("no profile at '" + *options.profilePath + "'");
    std::unique_ptr<ProfileDatabase> profile = OpenProfile(options);
    if (!profile) return Fail("cannot open the profile");
    // The profile loads only valid UTF-8; should a byte slip through, it is replaced, never thrown on.
    std::printf("%s\n", ProfileToJson(*profile).dump(2, ' ', false, nlohmann::json::error_handler_t::replace).c_str());
    return 0;
}

// The charge server and pay center settings: a bad file or key stops the game before it starts.
std::string UseServerConfig(const LaunchOptions& options) {
    ServerConfigLoader loader;
    std::string path = loader.ResolvePath(options.configPath);
    ServerConfigResult loaded = loader.Load(path);
    if (!loaded.config) return loaded.error;
    ServerSettings::Use(*loaded.config);
    return "";
}

int RunGame(const LaunchOptions& options) {
    if (std::string error = UseServerConfig(options); !error.empty()) return Fail(error);
    std::unique_ptr<ProfileDatabase> profile = OpenProfile(options);  // outlives the engine's last save
    if (!profile) return Fail("cannot open the profile");
    ProfileStore::Install(*profile);
    DropMistypedValues();
    if (std::string error = ApplyAssignments(options); !error.empty()) return Fail(error);
    UseTextSizeSetting();

    DesktopServices services(*profile, options.headless);  // outlives the engine
    Engine engine;
    if (options.seed) RandomCenter::Instance().InitState(*options.seed);
    RegisterScenes(engine.scenes());
    UseAdServices(engine, options.ads);
    services.AddTo(engine);
    PayWebViewCanvas::forceEditorPanel = options.webview == "none";
    return options.headless ? RunHeadless(engine, options) : RunInWindow(engine, options);
}

}  // namespace holdout
