#pragma once
// Where the profile lives when the player names no other file: on the desktop, the user's data
// folder after the XDG rules, "$XDG_DATA_HOME/holdout/profile.db", else
// "~/.local/share/holdout/profile.db". Folders are made when the profile is opened.

#include <filesystem>

namespace holdout {

class ProfileLocation {
public:
    // Empty when neither XDG_DATA_HOME nor HOME says where the user's data goes.
    static std::filesystem::path Default();
};

}  // namespace holdout
