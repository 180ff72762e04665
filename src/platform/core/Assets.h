#pragma once
// Where the game's data lives: $HOLDOUT_ASSETS when set, else the assets/ folder of the build.

#include <string>
#include <string_view>

namespace holdout {

// The absolute path of `relative` ("levels/level01.json") inside the asset folder.
std::string AssetPath(std::string_view relative);

}  // namespace holdout
