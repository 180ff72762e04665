#include "platform/store/ProfileLocation.h"

#include <cstdlib>

namespace holdout {
namespace {

// XDG asks to ignore a relative XDG_DATA_HOME, as if it were unset.
std::filesystem::path DataHome() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && std::filesystem::path(xdg).is_absolute()) return xdg;
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".local" / "share";
    return {};
}

}  // namespace

std::filesystem::path ProfileLocation::Default() {
    std::filesystem::path base = DataHome();
    return base.empty() ? base : base / "holdout" / "profile.db";
}

}  // namespace holdout
