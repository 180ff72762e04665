// The window library's one entry point (see platform/window/GameWindow.h).

#include "platform/sdl/Window.h"

extern "C" __attribute__((visibility("default"))) holdout::GameWindow* holdout_open_game_window(
    holdout::Engine* engine, const holdout::WindowOptions* options, std::string* error) {
    return holdout::Window::Open(*engine, *options, *error).release();  // the loader takes it over at once
}
