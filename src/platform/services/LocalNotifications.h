#pragma once
// The phone's local notifications as game code reaches them: a content shown some seconds from
// now, once or repeating. Until a back end is installed, a stand-in only counts what it was asked.

#include <string>

namespace holdout {

struct NotificationContent {
    std::string title;
    std::string subtitle;
    std::string body;
    std::string category;  // one waiting notification per category: scheduling again replaces it
};

class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;

    static LocalNotifications& Current();
    // Null puts the stand-in back. The caller keeps `notifications` alive while installed.
    static void Install(LocalNotifications* notifications);

    // Ready to show: what fell due while the game was not running is shown now.
    virtual void Initialize() = 0;
    // `repeatSeconds` 0 shows it once.
    virtual void Schedule(const NotificationContent& content, long long delaySeconds, long long repeatSeconds) = 0;
};

class StandInNotifications final : public LocalNotifications {
public:
    static StandInNotifications& Shared();

    void Initialize() override {}
    void Schedule(const NotificationContent&, long long, long long) override { ++scheduled_; }

    int scheduled() const { return scheduled_; }
    void Clear() { scheduled_ = 0; }

private:
    int scheduled_ = 0;
};

}  // namespace holdout
