/*
 * Checks that the support link is a mailto address with a fixed subject and a body listing player
 * id, version, model and system, one per line, percent-encoded so that device text stays inside
 * the body.
 */
#include <gtest/gtest.h>

#include "payment/SupportEmail.h"

namespace holdout {
namespace {

TEST(SupportEmail, TheBodyNamesThePlayerAndTheDeviceEachOnItsOwnLine) {
    DeviceInfo device{"1.2.0", "Pixel & Co 7", "Android 14?cc=x@evil"};
    std::string address = SupportEmailAddress("help@holdout.invalid", 43210, device);
    EXPECT_EQ(address.rfind("mailto:help@holdout.invalid?subject=Contact%20us&body=", 0), 0u) << address;
    // Skips the six characters of "&body=", so the link's own separators are left out of the
    // checks below.
    std::string body = address.substr(address.find("&body=") + 6);
    EXPECT_NE(body.find("ID%3A43210%0AVersion%3A1.2.0%0AModel%3APixel%20%26%20Co%207%0AAndroid%2014%3Fcc%3Dx%40evil%0A"),
              std::string::npos)
        << body;
    EXPECT_NE(body.find("%0A------------------------------%0APlease%20tell%20us%20how%20can%20we%20help%20you%3A%0A"),
              std::string::npos);
    // Nothing from the device can start another header or end the body.
    EXPECT_EQ(body.find('&'), std::string::npos);
    EXPECT_EQ(body.find('?'), std::string::npos);
    EXPECT_EQ(body.find(' '), std::string::npos);
}

}  // namespace
}  // namespace holdout
