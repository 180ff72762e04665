/*
 * Checks the two functions that decide on and tidy web addresses: one says whether a view may load
 * an address, the other cuts it down for showing. Both are plain functions of a string, so each
 * test is a table of inputs and expected answers, and a failure prints the input.
 */
#include <gtest/gtest.h>

#include "platform/webview/UrlPolicy.h"

namespace holdout {
namespace {

TEST(UrlPolicyTest, LoadsHttpsAnywhereAndHttpOnlyOnLoopback) {
    struct Case {
        const char* url;
        bool loadable;
    };
    const Case cases[] = {
        {"https://pay.example/checkout?token=abc#done", true},
        {"HTTPS://PAY.EXAMPLE/", true},
        {"https://pay.example:8443", true},
        {"http://127.0.0.1:8080/pay", true},
        {"http://127.45.6.7/", true},
        {"http://localhost/", true},
        {"HTTP://LocalHost:80/x", true},
        {"http://[::1]:9000/", true},
        {"http://127.0.0.1?x=1", true},
        {"http://127.0.0.1\\path", true},
        // Not loopback, though it reads like it.
        {"http://pay.example/", false},
        {"http://127.0.0.1.evil.com/", false},
        {"http://127.0.0.1@evil.com/", false},
        {"http://evil.com\\@127.0.0.1/", false},
        {"http://localhost.evil.com/", false},
        {"http://localhost./", false},
        {"http://128.0.0.1/", false},
        {"http://127.0.0/", false},
        {"http://127.0.0.1.1/", false},
        {"http://127.0.0.256/", false},
        {"http://0177.0.0.1/", false},
        {"http://2130706433/", false},
        {"http://127.0.0.%31/", false},
        {"http://[::2]/", false},
        {"http://[::1/", false},
        {"http://[::1]x/", false},
        {"http://127.0.0.1:/", false},
        {"http://127.0.0.1:99999/", false},
        {"http://127.0.0.1:8a/", false},
        // Other schemes and malformed addresses.
        {"javascript:alert(1)", false},
        {"JavaScript:alert(1)", false},
        {"java\nscript:alert(1)", false},
        {" https://pay.example/", false},
        {"https://pay.example/\t", false},
        {"file:///etc/passwd", false},
        {"data:text/html,<b>x</b>", false},
        {"intent://scan#Intent;scheme=zxing;end", false},
        {"about:blank", false},
        {"ftp://127.0.0.1/", false},
        {"http:127.0.0.1", false},
        {"http:/127.0.0.1", false},
        {"https://", false},
        {"https:///pay.example", false},
        {"https://:443/", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsLoadableWebViewUrl(c.url), c.loadable) << c.url;
}

TEST(UrlPolicyTest, RedactedUrlDropsQueryAndFragment) {
    struct Case {
        const char* url;
        const char* redacted;
    };
    // The cut comes at the first ? or #, whichever is earlier: in the second case the # comes
    // first and takes the later ? with it. A port stays.
    const Case cases[] = {
        {"https://pay.example/checkout?token=abc#done", "https://pay.example/checkout"},
        {"https://pay.example/checkout#token=abc?x", "https://pay.example/checkout"},
        {"http://127.0.0.1:5000/end", "http://127.0.0.1:5000/end"},
        {"https://pay.example?", "https://pay.example"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(RedactedUrl(c.url), c.redacted) << c.url;
}

}  // namespace
}  // namespace holdout
