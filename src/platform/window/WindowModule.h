#pragma once
// Loads the window library ("libholdout-window.so" beside the program) the first time a window
// is opened, and opens windows through it.

#include <memory>
#include <string>

#include "platform/window/GameWindow.h"
#include "platform/window/WindowOptions.h"

namespace holdout {

class WindowModule {
public:
    // Null and `error` set when the library or the window cannot be opened.
    static std::unique_ptr<GameWindow> Open(Engine& engine, const WindowOptions& options, std::string& error);
};

}  // namespace holdout
