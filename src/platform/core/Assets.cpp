/*
 * Picks the root folder anew at each call and adds a slash where a non-empty root lacks one.
 */
#include "platform/core/Assets.h"

#include <cstdlib>

namespace holdout {

std::string AssetPath(std::string_view relative) {
    const char* override = std::getenv("HOLDOUT_ASSETS");
    // A variable that is set but empty counts as unset.
    std::string root = override && *override ? override : HOLDOUT_ASSET_DIR;
    if (!root.empty() && root.back() != '/') root += '/';
    return root + std::string(relative);
}

}  // namespace holdout
