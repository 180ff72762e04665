/*
 * Checks which links the desktop device passes on and how it reports vibration, machine details
 * and quitting. The launcher and the shake are callbacks given by the test, so no real program
 * starts.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/EngineFixture.h"
#include "platform/device/DesktopDevice.h"

namespace holdout::testing {
namespace {

TEST(DeviceLinks, OnlyWebAndMailLinksLeaveTheGame) {
    struct Case {
        const char* url;
        bool opened;
    };
    // The scheme is matched without regard to case. Refusals cover other schemes, blanks or line
    // breaks inside the link, and a scheme with nothing after it.
    const Case cases[] = {
        {"https://example.com/pay?id=1", true},
        {"HTTP://example.com", true},
        {"mailto:support@example.com?subject=Contact%20us", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"intent://scan#Intent;end", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--help", false},
        {"-https://x", false},
        {"https:", false},
        {"mailto:", false},
        {"", false},
    };
    std::vector<std::string> launched;
    DesktopDevice device([&](const std::string& url) {
        launched.push_back(url);
        return true;
    });
    for (const Case& c : cases) EXPECT_EQ(device.OpenUrl(c.url), c.opened) << c.url;
    // Three links were accepted and three reached the launcher, so a refused one is stopped before
    // it.
    EXPECT_EQ(launched.size(), 3u);
    DesktopDevice broken([](const std::string&) { return false; });
    // A valid link still reports failure when the launcher does.
    EXPECT_FALSE(broken.OpenUrl("https://example.com"));
}

using DesktopDeviceFixture = EngineFixture;

TEST_F(DesktopDeviceFixture, VibrationShakesInfoNamesTheMachineAndQuitEndsTheRun) {
    DesktopDevice device([](const std::string&) { return true; });
    int shakes = 0;
    device.SetShake([&] { ++shakes; });
    device.Vibrate();
    EXPECT_EQ(device.vibrations(), 1);
    EXPECT_EQ(shakes, 1);
    DeviceInfo info = device.Info();
    EXPECT_FALSE(info.appVersion.empty());
    // rfind with position 0 can match only at the start, which makes this a prefix test.
    EXPECT_EQ(info.deviceModel.rfind("Desktop", 0), 0u);
    EXPECT_EQ(info.operatingSystem.rfind("Linux", 0), 0u);
    EXPECT_FALSE(engine.quitRequested());
    // The device was never handed the engine, yet Quit reaches it, so this test needs the
    // fixture's live one. Quit only sets a request.
    device.Quit();
    EXPECT_TRUE(engine.quitRequested());
}

}  // namespace
}  // namespace holdout::testing
