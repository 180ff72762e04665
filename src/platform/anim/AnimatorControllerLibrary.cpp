/*
 * Loads controllers by name and keeps the good ones, so later calls return the same shared object
 * without reading the file again.
 */
#include "platform/anim/AnimatorControllerLibrary.h"

#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/templates/DataFile.h"

namespace holdout {

AnimatorControllerLibrary::AnimatorControllerLibrary(std::string folder) : folder_(std::move(folder)) {}

AnimatorControllerLibrary& AnimatorControllerLibrary::Shared() {
    // Built on the first call, so the asset folder is not looked up before a controller is needed.
    static AnimatorControllerLibrary library(AssetPath("animations"));
    return library;
}

AnimatorControllerLibrary::Loaded AnimatorControllerLibrary::Get(const std::string& name) {
    if (auto it = loaded_.find(name); it != loaded_.end()) return {it->second, {}};
    Loaded result;
    std::string path = folder_ + "/" + name + ".json";
    if (!IsPlainAssetPath(name)) {  // names come from our own data, yet must not lead out
        result.errors.push_back({path, "", "is not a plain animation name"});
    } else if (std::optional<std::string> text = ReadDataFile(path, result.errors)) {
        result.controller = AnimatorController::Parse(*text, path, result.errors);
    }
    for (const DataError& e : result.errors) Log::Error(e.Describe());
    // Only good controllers enter the map, so a hit at the top needs no null check and can return
    // an empty error list.
    if (result.controller) loaded_.emplace(name, result.controller);
    return result;
}

}  // namespace holdout
