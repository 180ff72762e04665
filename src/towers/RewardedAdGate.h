#pragma once
// The lightning button's way to a rewarded advertisement. Asking goes to the phone's services;
// while a gate is connected to them, their answer comes back to the button: a watched
// advertisement the button asked for gives its free strike, a skipped one withdraws the request.
// The services hub takes this over once it answers for every screen that pays for an
// advertisement.
//
//   RewardedAdGate gate(MobileServices::Current());   // for as long as the services run

#include "platform/core/Event.h"

namespace holdout {

class MobileServices;

class RewardedAdGate {
public:
    explicit RewardedAdGate(MobileServices& services);
    ~RewardedAdGate();
    RewardedAdGate(const RewardedAdGate&) = delete;
    RewardedAdGate& operator=(const RewardedAdGate&) = delete;

    static bool IsReady();
    // The outcome arrives later through a connected gate.
    static void Show();

private:
    static void OnCompleted();
    static void OnSkipped();

    MobileServices& services_;
    Event<>::Id completed_;
    Event<>::Id skipped_;
};

}  // namespace holdout
