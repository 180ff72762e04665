#pragma once
// The desktop's local notifications: scheduled ones are kept in the profile's notification
// schedule with their due time, and the frame loop hands each one to the presenter when it falls
// due. One that fell due while the game was closed is shown once when the game starts again
// (Initialize); a repeating one then waits for its next due time.
//
//   DesktopNotifications& n = engine.AddSystem<DesktopNotifications>(profile.notifications(), WallClockSeconds, presenter);
//   LocalNotifications::Install(&n);

#include <functional>

#include "platform/core/EngineSystem.h"
#include "platform/services/LocalNotifications.h"

namespace holdout {

class NotificationPresenter;
class NotificationSchedule;

class DesktopNotifications final : public LocalNotifications, public EngineSystem {
public:
    using Clock = std::function<long long()>;  // Unix seconds

    DesktopNotifications(NotificationSchedule& schedule, Clock now, NotificationPresenter& presenter);
    ~DesktopNotifications() override;

    void Initialize() override;
    void Schedule(const NotificationContent& content, long long delaySeconds, long long repeatSeconds) override;

    // Shows what is due, once a second of the clock.
    void BeforeUpdate() override;

private:
    void ShowDue(long long now);

    NotificationSchedule& schedule_;
    Clock now_;
    NotificationPresenter& presenter_;
    long long lastLook_ = -1;
};

}  // namespace holdout
