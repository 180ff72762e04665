/*
 * Stores each notification under an absolute due time and polls the schedule as frames go by.
 * Initialize and BeforeUpdate both end in ShowDue, which presents whatever is due and then marks
 * it shown in the schedule.
 */
#include "platform/services/DesktopNotifications.h"

#include "platform/services/NotificationPresenter.h"
#include "platform/store/NotificationSchedule.h"

namespace holdout {

DesktopNotifications::DesktopNotifications(NotificationSchedule& schedule, Clock now, NotificationPresenter& presenter)
    : schedule_(schedule), now_(std::move(now)), presenter_(presenter) {}

DesktopNotifications::~DesktopNotifications() {
    // If another instance has been installed since, it stays in place.
    if (&LocalNotifications::Current() == this) LocalNotifications::Install(nullptr);
}

void DesktopNotifications::Initialize() { ShowDue(now_()); }

void DesktopNotifications::Schedule(const NotificationContent& content, long long delaySeconds, long long repeatSeconds) {
    schedule_.Schedule({content.category, content.title, content.subtitle, content.body, now_() + delaySeconds, repeatSeconds});
}

void DesktopNotifications::BeforeUpdate() {
    long long now = now_();
    // The clock counts whole seconds, so at 60 frames a second about 59 of 60 calls stop here.
    if (now != lastLook_) ShowDue(now);
}

// Shown or not (no service to show it), a due notification has had its turn.
void DesktopNotifications::ShowDue(long long now) {
    lastLook_ = now;
    for (const ScheduledNotification& due : schedule_.Due(now)) {
        presenter_.Present(due.title, due.body);
        schedule_.Shown(due.category, now);
    }
}

}  // namespace holdout
