#include "platform/store/CacheLocation.h"

#include <cstdlib>

namespace holdout {

std::filesystem::path CacheLocation::BesideProfile(const std::filesystem::path& profileFile) {
    return profileFile.parent_path() / (profileFile.stem().string() + "-cache");
}

// XDG asks to ignore a relative XDG_CACHE_HOME, as if it were unset.
std::filesystem::path CacheLocation::Default() {
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    if (xdg && std::filesystem::path(xdg).is_absolute()) return std::filesystem::path(xdg) / "holdout";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".cache" / "holdout";
    return {};
}

}  // namespace holdout
