/*
 * Builds a time-stamped file path in the pictures folder, has the capture hook write the picture
 * there, and later shares it by copying the text and opening its folder. SaveScreenshot returns
 * the path that Share expects, or an empty string on failure.
 */
#include "platform/services/DesktopSharing.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "platform/core/Log.h"

namespace holdout {
namespace {

std::filesystem::path PicturesFolder() {
    // A variable that is set but empty counts as unset, here and for HOME below.
    if (const char* pictures = std::getenv("XDG_PICTURES_DIR"); pictures && *pictures) return pictures;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / "Pictures";
}

// name-YYYYMMDD-HHMMSS.png: a later picture does not replace an earlier one.
std::string FileName(std::string_view name, long long unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    // Local time, so the stamp matches the player's own clock: 5 March 2024, 14:07:09 gives
    // "-20240305-140709".
    localtime_r(&t, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return std::string(name) + "-" + stamp + ".png";
}

}  // namespace

DesktopSharing::~DesktopSharing() {
    if (&ScreenshotSharing::Current() == this) ScreenshotSharing::Install(nullptr);
}

std::filesystem::path DesktopSharing::Folder() { return PicturesFolder() / "Holdout"; }

std::string DesktopSharing::SaveScreenshot(std::string_view name) {
    std::filesystem::path folder = Folder();
    std::error_code error;
    // A folder that already exists is no error, and the error_code overload reports failure
    // without throwing.
    std::filesystem::create_directories(folder, error);
    if (error) {
        Log::Error("screenshot not taken: cannot make the folder " + folder.string() + ": " + error.message());
        return "";
    }
    std::string path = (folder / FileName(name, hooks_.now())).string();
    if (!hooks_.capture || !hooks_.capture(path)) {
        Log::Error("screenshot not taken: this run has no window to take it from");
        return "";
    }
    return path;
}

std::string DesktopSharing::Share(const std::string& path, const std::string& text, const std::string&) {
    // The text is copied first, so it is on the clipboard even when the folder cannot be opened;
    // that failure is just logged.
    if (hooks_.copyText) hooks_.copyText(text);
    std::string folder = std::filesystem::path(path).parent_path().string();
    if (!hooks_.open || !hooks_.open("file://" + folder)) Log::Warning("the pictures folder " + folder + " could not be opened");
    return path;
}

}  // namespace holdout
