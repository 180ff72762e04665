#include "app/DriverHost.h"

#include "app/Dump.h"
#include "platform/sdl/Window.h"

namespace holdout {

std::string DriverHost::Pointer(const std::string& verb, GameObject& target, GameObject* dropOn) {
    return input_.Pointer(verb, target, dropOn);
}

std::string DriverHost::Type(GameObject& target, const std::string& text) { return input_.Type(target, text); }

std::string DriverHost::Back() { return input_.Back(); }

std::string DriverHost::Dump(const std::string& path) { return WriteDump(path); }

std::string DriverHost::Screenshot(const std::string& path) {
    if (!window_) return "screenshot needs a window; run without --headless";
    window_->Screenshot(path);
    return "";
}

}  // namespace holdout
