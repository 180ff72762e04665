// The payment page's rules about addresses: which end the payment, which get a helper script,
// the channel named by an order id, the provider keywords, and what log lines keep of them.

#include <gtest/gtest.h>

#include "common/UrlRedaction.h"
#include "payment/PayWebViewCanvas.h"
#include "payment/PayWebViewParams.h"
#include "platform/crypto/Base64.h"

namespace holdout {
namespace {

PayWebViewParams WithFragments() {
    PayWebViewParams p;
    p.sub_string = {"/checkout/return", "/checkout/cancel"};
    // An address with "/checkout/3ds" contains "/checkout" too. The longer fragment has to stand
    // first, because the first match wins.
    p.javascripts = {{"/checkout/3ds", Base64Encode("function all(){}")}, {"/checkout", Base64Encode("other")}};
    // The scripts arrive in Base64. They are decoded here once, and CheckEvaluateJavaScript then
    // returns the plain text.
    p.DeBase64JS();
    return p;
}

TEST(PageRules, AnEndFragmentAnywhereInTheAddressEndsThePayment) {
    const PayWebViewParams p = WithFragments();
    // The fragment is found in the middle of the address, so a query behind it does not matter. An
    // empty address contains no fragment and ends nothing.
    EXPECT_TRUE(p.CheckChargeEnd("http://127.0.0.1:9/checkout/return?order_no=1&result=paid"));
    EXPECT_TRUE(p.CheckChargeEnd("https://x/checkout/cancel"));
    EXPECT_FALSE(p.CheckChargeEnd("https://x/checkout/paypal?order_no=1"));
    EXPECT_FALSE(p.CheckChargeEnd(""));
}

TEST(PageRules, TheFirstMatchingHelperScriptIsDecodedAndChosen) {
    const PayWebViewParams p = WithFragments();
    EXPECT_EQ(p.CheckEvaluateJavaScript("https://x/checkout/3ds?order_no=1"), "function all(){}");
    // Only the general "/checkout" fragment occurs here, so the search passes over the first entry
    // and takes the second.
    EXPECT_EQ(p.CheckEvaluateJavaScript("https://x/checkout/paypal"), "other");
    EXPECT_EQ(p.CheckEvaluateJavaScript("https://x/elsewhere"), "");
}

TEST(PageRules, TheChannelIsTheOrderIdBeforeItsLastUnderscore) {
    struct Case {
        const char* orderId;
        // Cutting at the last underscore keeps channels whose own name has one: "credit_card_9"
        // gives "credit_card", where the first would give "credit". Without an underscore there is
        // no channel, and the whole id is not taken for one.
        const char* channel;
    } cases[] = {{"paypal_123", "paypal"}, {"credit_card_9", "credit_card"}, {"_123", ""}, {"123", ""}, {"", ""}};
    for (const Case& c : cases) {
        PayWebViewParams p;
        p.order_id = c.orderId;
        EXPECT_EQ(p.ChannelName(), c.channel) << c.orderId;
        // ChannelName also stores its answer in channel.
        EXPECT_EQ(p.channel, c.channel);
    }
    PayWebViewParams named;
    // A channel that is already set wins over the one in the order id.
    named.channel = "kept";
    named.order_id = "paypal_1";
    EXPECT_EQ(named.ChannelName(), "kept");
}

TEST(PageRules, KeywordsComeInTheirOwnOrderWhateverTheCase) {
    // The answer follows the order of the keyword list, not of the address: 3DS comes first in
    // this one, yet "paypal" leads the result.
    EXPECT_EQ(PayWebViewCanvas::GetURLKeywords("https://3DS.bank/PayPal/verify"), "paypal,3ds");
    EXPECT_EQ(PayWebViewCanvas::GetURLKeywords("https://glocash.example/reddot?arcot=1"), "arcot,reddot,glocash");
    EXPECT_EQ(PayWebViewCanvas::GetURLKeywords("https://example.com"), "");
}

TEST(PageRules, LogLinesKeepAddressesWithoutQueryOrFragment) {
    struct Case {
        const char* text;
        const char* logged;
    } cases[] = {
        {R"({"url":"http://127.0.0.1:1/checkout/paypal?order_no=PC1&token=t"})", R"({"url":"http://127.0.0.1:1/checkout/paypal"})"},
        {"see https://pay.example/c#tok and http://a/b?x=1 now", "see https://pay.example/c and http://a/b now"},
        {"no address, a word like httpd?x", "no address, a word like httpd?x"},
        {"https://plain.example/path", "https://plain.example/path"},
    };
    // The cut runs from '?' or '#' to the end of the address only. The closing quote or a space
    // ends it, so the JSON stays whole and the words behind an address survive. "httpd?x" is no
    // address and keeps its question mark.
    for (const Case& c : cases) EXPECT_EQ(WithoutUrlQueries(c.text), c.logged) << c.text;
}

}  // namespace
}  // namespace holdout
