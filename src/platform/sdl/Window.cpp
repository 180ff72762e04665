#include "platform/sdl/Window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <fontconfig/fontconfig.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <future>
#include <thread>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/AppFocus.h"
#include "platform/device/AppLifecycle.h"
#include "platform/device/DesktopDevice.h"
#include "platform/input/EventSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/MixerAudioBackend.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/X11Window.h"
#include "platform/ui/FrontEnd.h"

namespace holdout {
namespace {

double Now() { return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency()); }

// The options' driver unless the environment names one; any driver SDL has when that fails.
SDL_Renderer* CreateRenderer(SDL_Window* window, const WindowOptions& options) {
    if (!options.renderDriver.empty()) SDL_SetHint(SDL_HINT_RENDER_DRIVER, options.renderDriver.c_str());
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");  // naming a driver would turn it off; we make no GL calls of our own
    // The software renderer's picture goes to the display as the window's own X11 image; left to
    // itself SDL would put an OpenGL texture under it, loading the GL stack (and with Mesa's
    // llvmpipe all of LLVM) at every start only to copy the frame.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, vsync)) return r;
    Log::Warning(std::string("render driver not available (") + SDL_GetError() + "); trying the others");
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | vsync)) return r;
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// What may change the picture without changing what the game draws (a window exposed anew, lost
// textures), and the input the game answers: after these the next frame is drawn.
bool AsksForAFrame(const SDL_Event& e) {
    switch (e.type) {
        case SDL_WINDOWEVENT:
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
        case SDL_APP_DIDENTERFOREGROUND:
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_TEXTINPUT:
        case SDL_TEXTEDITING:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL:
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: return true;
        default: return false;
    }
}

void SleepUntil(double when) {
    double left = when - Now();
    if (left > 0) std::this_thread::sleep_for(std::chrono::duration<double>(left));
}

// The mixer when there is a sound device, else silence: a missing device must not stop the game.
std::unique_ptr<AudioBackend> OpenAudio() {
    std::string error;
    if (auto mixer = MixerAudioBackend::Open(error)) return mixer;
    Log::Warning(error + "; the game runs without sound");
    return std::make_unique<NullAudioBackend>();
}

}  // namespace

Window::Window(Engine& engine, const WindowOptions& options) : engine_(engine), options_(options) {}

std::unique_ptr<Window> Window::Open(Engine& engine, const WindowOptions& options, std::string& error) {
    std::unique_ptr<Window> window(new Window(engine, options));
    if (!window->Create(error)) return nullptr;
    return window;
}

// The font configuration loads beside the window's opening. The sound device opens on this thread:
// SDL keeps per-thread state for the thread that opens it, which a short-lived thread would leave
// behind, and SDL does not promise its subsystems start safely side by side.
bool Window::Create(std::string& error) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touches arrive once, as fingers
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0 || TTF_Init() != 0) {
        error = std::string("cannot start the display: ") + SDL_GetError();
        return false;
    }
    std::future<void> fonts = std::async(std::launch::async, [] { FcInit(); });
    bool opened = OpenWindow(error);
    fonts.wait();
    if (!opened) return false;
    StartFrontEnd();
    if (!engine_.GetSystem<AudioSystem>()) engine_.AddSystem<AudioSystem>(OpenAudio());
    return true;
}

bool Window::OpenWindow(std::string& error) {
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.width,
                               options_.height, SDL_WINDOW_RESIZABLE);
    renderer_ = window_ ? CreateRenderer(window_, options_) : nullptr;
    if (!renderer_) {
        error = std::string("cannot open the window: ") + SDL_GetError();
        return false;
    }
    return true;
}

void Window::StartFrontEnd() {
    SDL_StopTextInput();  // on until a field takes the focus
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    Screen::SetSize(w, h);
    auto drawing = std::make_unique<SdlRenderer>(renderer_, options_.rasterFolder);
    drawing_ = drawing.get();
    AddFrontEndSystems(engine_, std::move(drawing));
    input_ = std::make_unique<SdlInput>(*engine_.GetSystem<EventSystem>());
    sceneLoadedHandler_ = engine_.scenes().sceneLoaded.Add([this](Scene&) { drawing_->Invalidate(); });
    if (auto* desktop = dynamic_cast<DesktopDevice*>(&Device::Current())) {
        desktop->SetShake([this] { Shake(); });
        desktop->SetClipboard([](const std::string& text) { SDL_SetClipboardText(text.c_str()); });
    }
    AppLifecycle::onBackground().Add([this](bool background) { OnBackground(background); }, this);
    AppLifecycle::onLowMemory().Add([this] { drawing_->DropCachedTextures(); }, this);
}

Window::~Window() {
    if (sceneLoadedHandler_) engine_.scenes().sceneLoaded.Remove(sceneLoadedHandler_);
    AppLifecycle::onBackground().RemoveFirstOf(this);
    AppLifecycle::onLowMemory().RemoveFirstOf(this);
    if (auto* desktop = dynamic_cast<DesktopDevice*>(&Device::Current())) {
        desktop->SetShake({});
        desktop->SetClipboard({});
    }
    // The engine may outlive the window: its render system must let go of our textures first.
    if (drawing_ && engine_.GetSystem<RenderSystem>()) drawing_->Detach();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    TTF_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Window::Screenshot(const std::string& path) { drawing_->QueueScreenshot(path); }

bool Window::lastFrameShown() const { return drawing_->lastFrameShown(); }
std::size_t Window::cachedTextures() const { return drawing_->cachedTextures(); }

std::string Window::CaptureWithChildren(const std::string& pngPath) { return CaptureWindowWithChildren(window_, pngPath); }

std::uint64_t Window::NativeId() const { return X11WindowId(window_); }

void Window::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) closed_ = true;
        if (AsksForAFrame(e)) drawing_->Invalidate();
        ReportFocus(e);
        ReportLifecycle(e);
        if (e.type == SDL_WINDOWEVENT) {
            Uint8 w = e.window.event;
            if (w == SDL_WINDOWEVENT_MINIMIZED || w == SDL_WINDOWEVENT_HIDDEN) hidden_ = true;
            if (w == SDL_WINDOWEVENT_RESTORED || w == SDL_WINDOWEVENT_SHOWN || w == SDL_WINDOWEVENT_EXPOSED) hidden_ = false;
            if (w == SDL_WINDOWEVENT_SIZE_CHANGED) {
                int pw = 0, ph = 0;
                SDL_GetRendererOutputSize(renderer_, &pw, &ph);
                Screen::SetSize(pw, ph);
            }
        }
        input_->Handle(e);
    }
    input_->UpdateTextInput();
}

// The game leaves the player's sight when its window loses the focus or is minimised (on a phone,
// when SDL reports the app going to the background) and comes back with the focus or the restore.
void Window::ReportFocus(const SDL_Event& e) {
    if (e.type == SDL_APP_WILLENTERBACKGROUND) return AppFocus::Report(true);
    if (e.type == SDL_APP_DIDENTERFOREGROUND) return AppFocus::Report(false);
    if (e.type != SDL_WINDOWEVENT || e.window.windowID != SDL_GetWindowID(window_)) return;
    switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: return AppFocus::Report(true);
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED: return AppFocus::Report(false);
        default: return;
    }
}

// A phone tells the app itself; a desktop window's minimise and restore stand in for it. A
// window that only loses the focus is still in front of the player.
void Window::ReportLifecycle(const SDL_Event& e) {
    if (e.type == SDL_APP_WILLENTERBACKGROUND) return AppLifecycle::ReportBackground(true);
    if (e.type == SDL_APP_DIDENTERFOREGROUND) return AppLifecycle::ReportBackground(false);
    if (e.type == SDL_APP_LOWMEMORY) return AppLifecycle::ReportLowMemory();
    if (e.type != SDL_WINDOWEVENT || e.window.windowID != SDL_GetWindowID(window_)) return;
    if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) AppLifecycle::ReportBackground(true);
    if (e.window.event == SDL_WINDOWEVENT_RESTORED) AppLifecycle::ReportBackground(false);
}

// Nothing sounds from a game in the background; it takes up where it was when it comes back.
void Window::OnBackground(bool background) {
    AudioSystem* audio = engine_.GetSystem<AudioSystem>();
    if (auto* mixer = audio ? dynamic_cast<MixerAudioBackend*>(&audio->backend()) : nullptr) mixer->SetPaused(background);
}

// Blocks on the event queue: a minimised game costs no processor time.
void Window::WaitWhileHidden() {
    while (hidden_ && !closed_) {
        SDL_Event e;
        if (!SDL_WaitEvent(&e)) return;
        SDL_PushEvent(&e);
        PumpEvents();
    }
}

void Window::Wait(const FrameWait& wait) {
    if (wait.wakeOnInput) {
        int ms = static_cast<int>(std::ceil((wait.until - Now()) * 1000));
        if (ms > 0 && SDL_WaitEventTimeout(nullptr, ms) == 1) return SleepUntil(wait.notBefore);
    }
    SleepUntil(wait.until);
}

void Window::Shake() {
    if (shakeUntil_ == 0) SDL_GetWindowPosition(window_, &homeX_, &homeY_);
    shakeUntil_ = Now() + 0.25;
}

void Window::StepShake() {
    if (shakeUntil_ == 0) return;
    double now = Now();
    if (now >= shakeUntil_) {
        shakeUntil_ = 0;
        SDL_SetWindowPosition(window_, homeX_, homeY_);
        return;
    }
    int dx = static_cast<int>(std::lround(std::sin(now * 90) * 6));
    SDL_SetWindowPosition(window_, homeX_ + dx, homeY_);
}

void Window::Frame(double realSeconds) {
    PumpEvents();
    StepShake();
    engine_.Step(realSeconds);
}

bool Window::Finished(double elapsed, long long frames) const {
    if (closed_ || engine_.quitRequested()) return true;
    if (options_.frames && frames >= *options_.frames) return true;
    return options_.seconds && elapsed >= *options_.seconds;
}

int Window::Run() {
    double start = Now(), last = start;
    long long frames = 0;
    FramePacer pacer({static_cast<double>(options_.maxFramesPerSecond), static_cast<double>(options_.menuFramesPerSecond),
                      static_cast<double>(options_.idleTicksPerSecond)});
    bool shot = false;
    while (!Finished(Now() - start, frames)) {
        WaitWhileHidden();
        double now = Now();
        bool lastFrame = (options_.frames && frames + 1 >= *options_.frames) ||
                         (options_.seconds && now - start + (now - last) >= *options_.seconds);
        if (lastFrame && options_.screenshotPath) Screenshot(*options_.screenshotPath);
        Frame(now - last);
        last = now;
        ++frames;
        if (lastFrame && options_.screenshotPath) {
            shot = true;
            break;
        }
        bool menu = options_.showsMenu && options_.showsMenu();
        Wait(pacer.After(now, Now(), drawing_->lastFrameShown(), menu));
    }
    // A slow frame can run past the end before any frame knew it was the last: one more for the picture.
    if (options_.screenshotPath && !shot && !closed_) {
        Screenshot(*options_.screenshotPath);
        Frame(Now() - last);
    }
    if (options_.screenshotPath && !drawing_->screenshotError().empty()) return 1;
    return 0;
}

int RunWindowed(Engine& engine, const WindowOptions& options) {
    std::string error;
    std::unique_ptr<Window> window = Window::Open(engine, options, error);
    if (!window) {
        std::fprintf(stderr, "holdout: %s\n", error.c_str());
        return 1;
    }
    return window->Run();
}

}  // namespace holdout
