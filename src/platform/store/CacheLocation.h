#pragma once
// Where the game keeps what it can always make again (sprite rasters): beside the profile named
// on the command line ("saves/profile.db" → "saves/profile-cache/"), so that each profile's runs
// share theirs and a test's stays in its own folder; else the user's cache folder after the XDG
// rules, "$XDG_CACHE_HOME/holdout", else "~/.cache/holdout". Folders are made when first written.

#include <filesystem>

namespace holdout {

class CacheLocation {
public:
    static std::filesystem::path BesideProfile(const std::filesystem::path& profileFile);
    // Empty when neither XDG_CACHE_HOME nor HOME says where the user's caches go.
    static std::filesystem::path Default();
};

}  // namespace holdout
