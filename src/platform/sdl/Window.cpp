#include "platform/sdl/Window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstdio>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/AppFocus.h"
#include "platform/device/DesktopDevice.h"
#include "platform/input/EventSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/sdl/MixerAudioBackend.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/ui/FrontEnd.h"

namespace holdout {
namespace {

double Now() { return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency()); }

SDL_Renderer* CreateRenderer(SDL_Window* window, bool vsync) {
    Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, flags)) return r;
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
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

bool Window::Create(std::string& error) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touches arrive once, as fingers
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0 || TTF_Init() != 0) {
        error = std::string("cannot start the display: ") + SDL_GetError();
        return false;
    }
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.width,
                               options_.height, SDL_WINDOW_RESIZABLE);
    renderer_ = window_ ? CreateRenderer(window_, options_.vsync) : nullptr;
    if (!renderer_) {
        error = std::string("cannot open the window: ") + SDL_GetError();
        return false;
    }
    SDL_StopTextInput();  // on until a field takes the focus
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    Screen::SetSize(w, h);
    auto drawing = std::make_unique<SdlRenderer>(renderer_);
    drawing_ = drawing.get();
    AddFrontEndSystems(engine_, std::move(drawing));
    if (!engine_.GetSystem<AudioSystem>()) engine_.AddSystem<AudioSystem>(OpenAudio());
    input_ = std::make_unique<SdlInput>(*engine_.GetSystem<EventSystem>());
    if (auto* desktop = dynamic_cast<DesktopDevice*>(&Device::Current())) {
        desktop->SetShake([this] { Shake(); });
        desktop->SetClipboard([](const std::string& text) { SDL_SetClipboardText(text.c_str()); });
    }
    return true;
}

Window::~Window() {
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

void Window::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) closed_ = true;
        ReportFocus(e);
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

// Blocks on the event queue: a minimised game costs no processor time.
void Window::WaitWhileHidden() {
    while (hidden_ && !closed_) {
        SDL_Event e;
        if (!SDL_WaitEvent(&e)) return;
        SDL_PushEvent(&e);
        PumpEvents();
    }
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
    double minFrame = options_.maxFramesPerSecond > 0 ? 1.0 / options_.maxFramesPerSecond : 0;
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
        double spent = Now() - now;
        if (spent < minFrame) SDL_Delay(static_cast<Uint32>((minFrame - spent) * 1000));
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
