#pragma once
// Sharing a picture of the game, as game code reaches it: the frame is saved under a name, then
// shared with a text. Until a back end is installed, a stand-in takes no picture, so nothing is
// shared.

#include <string>
#include <string_view>

namespace holdout {

class ScreenshotSharing {
public:
    virtual ~ScreenshotSharing() = default;

    static ScreenshotSharing& Current();
    // Null puts the stand-in back. The caller keeps `sharing` alive while installed.
    static void Install(ScreenshotSharing* sharing);

    // Saves the frame being drawn; the picture's path, or "" when none can be taken (the
    // reason is in the log). The file is complete once the frame has ended.
    virtual std::string SaveScreenshot(std::string_view name) = 0;
    // Shares the saved picture; where it went, for the player, or "" when it went nowhere.
    virtual std::string Share(const std::string& path, const std::string& text, const std::string& subject) = 0;
};

class StandInSharing final : public ScreenshotSharing {
public:
    static StandInSharing& Shared();
    std::string SaveScreenshot(std::string_view) override { return ""; }
    std::string Share(const std::string&, const std::string&, const std::string&) override { return ""; }
};

}  // namespace holdout
