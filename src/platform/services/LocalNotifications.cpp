#include "platform/services/LocalNotifications.h"

namespace holdout {
namespace {

LocalNotifications* installed = nullptr;

}  // namespace

LocalNotifications& LocalNotifications::Current() { return installed ? *installed : StandInNotifications::Shared(); }

void LocalNotifications::Install(LocalNotifications* notifications) { installed = notifications; }

StandInNotifications& StandInNotifications::Shared() {
    static StandInNotifications standIn;
    return standIn;
}

}  // namespace holdout
