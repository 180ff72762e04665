#pragma once
// The desktop window: an SDL2 window and renderer, the front-end systems drawing into it, and
// the frame loop that feeds SDL's input to the event system and steps the engine on real frame
// time. Frames are paced by a FramePacer: a still picture is not drawn again and the loop waits
// for input between idle ticks; it blocks while the window is minimised or hidden. Input, a
// window change and a new scene have the next frame drawn. The loop ends on a quit request, a
// closed window or the time or frame budget of the options. Losing and regaining the focus
// reaches the game through AppFocus.

#include <memory>
#include <string>

#include "platform/window/GameWindow.h"
#include "platform/window/WindowOptions.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace holdout {

class Engine;
class SdlRenderer;
struct FrameWait;
class SdlInput;

class Window final : public GameWindow {
public:
    // Opens the window and adds the front-end systems to `engine`, and the sound (SDL2_mixer, or
    // silence without a device) when it has no audio system yet; null and `error` set on failure.
    static std::unique_ptr<Window> Open(Engine& engine, const WindowOptions& options, std::string& error);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window() override;

    int Run() override;
    void Screenshot(const std::string& path) override;
    std::string CaptureWithChildren(const std::string& pngPath) override;
    std::uint64_t NativeId() const override;
    // One frame, for tests and benchmarks: input, step, draw.
    void Frame(double realSeconds);
    bool closed() const { return closed_; }
    // Whether the last frame was drawn and shown (a still picture is not drawn again).
    bool lastFrameShown() const;
    // The desktop's vibration: the window jolts for a quarter of a second.
    void Shake();
    SDL_Window* sdlWindow() const { return window_; }

private:
    Window(Engine& engine, const WindowOptions& options);
    bool Create(std::string& error);
    bool OpenWindow(std::string& error);
    void StartFrontEnd();
    void PumpEvents();
    void ReportFocus(const SDL_Event& e);
    void WaitWhileHidden();
    // Until the next frame is due: sleeping, or waiting for input.
    void Wait(const FrameWait& wait);
    void StepShake();
    bool Finished(double elapsed, long long frames) const;

    Engine& engine_;
    WindowOptions options_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SdlRenderer* drawing_ = nullptr;  // owned by the engine's render system
    std::unique_ptr<SdlInput> input_;
    int sceneLoadedHandler_ = 0;
    bool closed_ = false;
    bool hidden_ = false;
    double shakeUntil_ = 0;  // seconds on the performance clock
    int homeX_ = 0, homeY_ = 0;
};

// Opens a window on `engine` and runs it to the end: what `holdout` without --headless does.
// Returns the process exit code; failures are on stderr.
int RunWindowed(Engine& engine, const WindowOptions& options);

}  // namespace holdout
