#include "SandboxFixture.h"

namespace holdout::paysandbox {
namespace {

class NonceTest : public SandboxFixture {};

// A retry keeps the nonce and refreshes the timestamp: it is the same request.
TEST_F(NonceTest, ARepeatedNonceGetsTheFirstReplyAndCreatesNoSecondOrder) {
    Fields launch = PaypalLaunch();
    launch["timestamp"] = Now();
    const auto first = PostPayCenter("payments/paypal", "abcdefghij012345", launch);
    launch["timestamp"] = std::to_string(std::stoll(Now()) + 1);  // the retry's own, later timestamp
    const auto again = PostPayCenter("payments/paypal", "abcdefghij012345", launch);
    ASSERT_TRUE(first && again);
    EXPECT_EQ(Json(first)["status"], 1);
    EXPECT_EQ(again->body, first->body);
    EXPECT_EQ(sandbox->orders().All().size(), 1u);
}

TEST_F(NonceTest, ARepeatedNonceWithOtherParametersIsRefused) {
    PostPayCenter("payments/paypal", "abcdefghij012345", PaypalLaunch("order-a"));
    const nlohmann::json reply = Json(PostPayCenter("payments/paypal", "abcdefghij012345", PaypalLaunch("order-b")));
    EXPECT_EQ(reply["status"], 0);
    EXPECT_EQ(reply["error"]["error_code"], 409);
    EXPECT_EQ(sandbox->orders().All().size(), 1u);
}

// A refused request leaves its nonce unused: the corrected request still goes through.
TEST_F(NonceTest, ARefusedRequestDoesNotSpendItsNonce) {
    PostPayCenter("payments/paypal", "abcdefghij012345", PaypalLaunch(), "wrong-secret");
    EXPECT_EQ(Json(PostPayCenter("payments/paypal", "abcdefghij012345", PaypalLaunch()))["status"], 1);
}

}  // namespace
}  // namespace holdout::paysandbox
