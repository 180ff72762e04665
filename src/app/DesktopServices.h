#pragma once
// The desktop's back ends of the phone's services for one run: leaderboards and local
// notifications kept in the profile (notifications shown by the session's notification service
// in a window, written to the log in a headless run) and the rating dialog once per version.
// Installed while the object lives; make it before the engine and keep it past the engine's end.
// Screenshot sharing needs the window, and lives no longer than it.

#include <memory>

namespace holdout {

class DesktopSharing;
class Engine;
class LocalLeaderboards;
class NotificationPresenter;
class OncePerVersionPrompt;
class ProfileDatabase;
class GameWindow;

class DesktopServices {
public:
    DesktopServices(ProfileDatabase& profile, bool headless);
    DesktopServices(const DesktopServices&) = delete;
    DesktopServices& operator=(const DesktopServices&) = delete;
    ~DesktopServices();

    // The notifications follow the engine's frame loop.
    void AddTo(Engine& engine);

private:
    ProfileDatabase& profile_;
    std::unique_ptr<NotificationPresenter> presenter_;
    std::unique_ptr<LocalLeaderboards> leaderboards_;
    std::unique_ptr<OncePerVersionPrompt> rating_;
};

// Sharing pictures of `window`, installed until the result goes; keep it no longer than the window.
std::unique_ptr<DesktopSharing> ShareFromWindow(GameWindow& window);

}  // namespace holdout
