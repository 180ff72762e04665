#include "platform/services/LocalNotifications.h"

namespace holdout {
namespace {

LocalNotifications* installedNotifications = nullptr;

}  // namespace

LocalNotifications& LocalNotifications::Current() { return installedNotifications ? *installedNotifications : StandInNotifications::Shared(); }

void LocalNotifications::Install(LocalNotifications* notifications) { installedNotifications = notifications; }

StandInNotifications& StandInNotifications::Shared() {
    static StandInNotifications standIn;
    return standIn;
}

}  // namespace holdout
