/*
 * Opens the game window through a function looked up in a shared library, which is loaded on the
 * first call.
 */
#include "platform/window/WindowModule.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace holdout {
namespace {

constexpr const char* kLibrary = "libholdout-window.so";

// The folder of the running program, whatever the working directory is; empty when the link cannot
// be read, and then dlopen gets the bare name and searches the system's library paths.
std::filesystem::path ProgramFolder() {
    std::error_code error;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : program.parent_path();
}

// Loaded once and kept to the end of the process: SDL's threads and exit handlers live in it.
OpenGameWindowEntry Entry(std::string& error) {
    static OpenGameWindowEntry entry = nullptr;
    static std::string loadError;
    // A failure is remembered too: later calls report the same error and do not try again.
    if (entry || !loadError.empty()) {
        error = loadError;
        return entry;
    }
    std::filesystem::path library = ProgramFolder() / kLibrary;
    void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        loadError = "cannot load the window library " + library.string() + ": " + (why ? why : "unknown error");
    } else if (!(entry = reinterpret_cast<OpenGameWindowEntry>(dlsym(handle, kOpenGameWindowSymbol)))) {
        loadError = library.string() + " has no " + kOpenGameWindowSymbol;
    }
    error = loadError;
    return entry;
}

}  // namespace

std::unique_ptr<GameWindow> WindowModule::Open(Engine& engine, const WindowOptions& options, std::string& error) {
    OpenGameWindowEntry open = Entry(error);
    // A null window also gives a null pointer here, with `error` left as the library's function
    // set it.
    return open ? std::unique_ptr<GameWindow>(open(&engine, &options, &error)) : nullptr;
}

}  // namespace holdout
