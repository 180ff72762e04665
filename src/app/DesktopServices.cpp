/*
 * Builds the desktop back ends and installs them in three stages: leaderboards and rating prompt
 * at construction, notifications once there is an engine, sharing once there is a window.
 * Construction reads Device::Current(), so the device comes first.
 */
#include "app/DesktopServices.h"

#include "app/scenes/AchievementsPanel.h"
#include "app/scenes/LeaderboardScreen.h"
#include "app/scenes/RatingDialog.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/DesktopDevice.h"
#include "platform/services/DesktopNotifications.h"
#include "platform/services/DesktopSharing.h"
#include "platform/services/LibnotifyPresenter.h"
#include "platform/services/LocalLeaderboards.h"
#include "platform/services/OncePerVersionPrompt.h"
#include "platform/store/ProfileDatabase.h"
#include "platform/window/GameWindow.h"

namespace holdout {
namespace {

// A headless run shows nothing on the desktop: a due notification is a log line.
class LoggedPresenter final : public NotificationPresenter {
public:
    bool Present(const std::string& title, const std::string& body) override {
        Log::Info("notification: " + title + ": " + body);
        return true;
    }
};

}  // namespace

// The headless arm names the base pointer type because unique_ptrs to two sibling presenters have
// no common type for `?:`.
DesktopServices::DesktopServices(ProfileDatabase& profile, bool headless)
    : profile_(profile),
      presenter_(headless ? std::unique_ptr<NotificationPresenter>(std::make_unique<LoggedPresenter>())
                          : std::make_unique<LibnotifyPresenter>()),
      leaderboards_(std::make_unique<LocalLeaderboards>(profile.leaderboards(), WallClockSeconds,
                                                        LocalLeaderboards::Screens{[] { OpenLeaderboardScreen(); },
                                                                                   [] { OpenAchievementsPanel(); }})),
      rating_(std::make_unique<OncePerVersionPrompt>(Device::Current().Info().appVersion, [] { ShowRatingDialog(); })) {
    GameServices::Install(leaderboards_.get());
    ReviewPrompt::Install(rating_.get());
}

// Defaulted here because unique_ptr needs complete types to delete, and the header only
// forward-declares them.
DesktopServices::~DesktopServices() = default;  // each back end takes itself out as it goes

void DesktopServices::AddTo(Engine& engine) {
    // The engine holds the system, but the presenter is passed by reference and stays owned here.
    LocalNotifications::Install(&engine.AddSystem<DesktopNotifications>(profile_.notifications(), WallClockSeconds, *presenter_));
}

std::unique_ptr<DesktopSharing> ShareFromWindow(GameWindow& window) {
    // The first hook captures `window` by reference, hence the limit on how long the result may
    // live.
    auto sharing = std::make_unique<DesktopSharing>(DesktopSharing::Hooks{
        [&window](const std::string& png) {
            window.Screenshot(png);
            return true;
        },
        [](const std::string& text) { Device::Current().CopyToClipboard(text); },
        DesktopDevice::XdgOpen,
        WallClockSeconds,
    });
    // Installs a raw pointer; returning the unique_ptr moves ownership, not the object, so the
    // address stays valid.
    ScreenshotSharing::Install(sharing.get());
    return sharing;
}

}  // namespace holdout
