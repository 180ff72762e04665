#pragma once
// Sharing on a desktop: the picture goes into a Holdout folder of the user's pictures folder
// (XDG_PICTURES_DIR, else ~/Pictures), the text onto the clipboard, and the folder is handed to
// the desktop's opener so the player finds the picture. The window takes the picture and owns the
// clipboard; they come in as hooks.

#include <filesystem>
#include <functional>
#include <string>

#include "platform/services/ScreenshotSharing.h"

namespace holdout {

class DesktopSharing final : public ScreenshotSharing {
public:
    struct Hooks {
        std::function<bool(const std::string& pngPath)> capture;  // at the end of the frame
        std::function<void(const std::string& text)> copyText;
        std::function<bool(const std::string& url)> open;
        std::function<long long()> now;  // Unix seconds, for the file's name
    };

    explicit DesktopSharing(Hooks hooks) : hooks_(std::move(hooks)) {}
    ~DesktopSharing() override;

    std::string SaveScreenshot(std::string_view name) override;
    std::string Share(const std::string& path, const std::string& text, const std::string& subject) override;

    // <pictures>/Holdout.
    static std::filesystem::path Folder();

private:
    Hooks hooks_;
};

}  // namespace holdout
