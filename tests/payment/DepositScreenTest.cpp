/*
 * Drives the deposit screen as the menu creates it: a pack is shown, a button is pressed by its
 * path, and the test reads the label, the active screens or the links handed to the system. The
 * pack stays with the screen after it closes and passes to the card form when that channel is
 * chosen. Two further tests cover the contact button on an object of its own and the player id,
 * which has to survive a restart on the same profile.
 */
#include <gtest/gtest.h>

#include "payment/ContactUsUI.h"
#include "payment/CreditCardUI.h"
#include "payment/PaymentFixture.h"
#include "platform/store/ProfileStore.h"
#include "platform/ui/Label.h"

namespace holdout::testing {
namespace {

struct DepositScreen : PaymentFixture {
    void SetUp() override {
        PaymentFixture::SetUp();
        StartPayment(true);
    }
};

TEST_F(DepositScreen, ThePriceShowsInWholeCentsWithoutTrailingZeros) {
    struct Case {
        double amount;
        const char* shown;
    } cases[] = {{100, "$100"}, {9.99, "$9.99"}, {9.9, "$9.9"}, {5, "$5"}, {0.001, "$0.01"}};
    for (const Case& c : cases) {
        deposit().Show(Pack(1, c.amount, 5000, "5000COINS"));
        EXPECT_EQ(deposit().text_amount->text, c.shown) << c.amount;
    }
}

TEST_F(DepositScreen, ClosingKeepsThePackForTheNextShowAndTheCardOpensItsForm) {
    deposit().Show(Pack(13, 500, 50000, "6500GEMS"));
    Click("No_Main/OnClose");
    EXPECT_FALSE(deposit().gameObject().activeSelf());
    EXPECT_EQ(deposit().commodity().productId, "6500GEMS");
    // The pack is read back from the closed screen, so this works only while closing hides the
    // screen and leaves its commodity alone.
    deposit().Show(deposit().commodity());
    Click("Channels/credit_card");
    EXPECT_FALSE(deposit().gameObject().activeSelf());
    ASSERT_NE(CreditCardUI::Instance(), nullptr);
    EXPECT_TRUE(CreditCardUI::Instance()->gameObject().activeSelf());
    EXPECT_EQ(CreditCardUI::commodity.productId, "6500GEMS");
}

TEST_F(DepositScreen, TheContactButtonHandsTheSupportMailToTheSystem) {
    deposit().Show(Pack(1, 5, 5000, "5000COINS"));
    Click("No_Main/Contact/Button");
    ASSERT_EQ(opened.size(), 1u);
    // rfind with position 0 can match only at the start, so this is a "begins with" test. The body
    // begins with "ID:" percent-encoded, and the next check finds the player's id in the link.
    EXPECT_EQ(opened[0].rfind("mailto:support@holdout.invalid?subject=Contact%20us&body=ID%3A", 0), 0u) << opened[0];
    EXPECT_NE(opened[0].find(std::to_string(FunctionDefine::Instance()->userId)), std::string::npos);
}

TEST_F(DepositScreen, AContactButtonAnywhereMailsSupportAndHidesItsBox) {
    GameObject& box = scene->CreateObject("HelpBox");
    GameObject& object = scene->CreateObject("MailUs", &box.transform());
    Button& button = object.AddComponent<Button>();
    int earlier = 0;
    // Added before ContactUsUI, so that there is a listener for the component to clear. Its count
    // staying at 0 proves that it's gone.
    button.onClick.Add([&] { ++earlier; });
    object.AddComponent<ContactUsUI>();
    button.Press();
    EXPECT_EQ(earlier, 0) << "the button's earlier listeners are cleared";
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].rfind("mailto:support@holdout.invalid?", 0), 0u);
    // The box is the parent of the button's object, and it is the parent that gets hidden.
    EXPECT_FALSE(box.activeSelf());
}

TEST_F(DepositScreen, ThePlayerIdIsMadeOnceAndKept) {
    int id = FunctionDefine::Instance()->userId;
    EXPECT_GE(id, 10000);
    EXPECT_LT(id, 50000);
    EXPECT_EQ(ProfileStore::ReadInt("Cindergate_UserId"), id);
    EXPECT_FALSE(profile->hasUnsavedWrites()) << "the id must be saved at once";
    // A later start of the same profile reads it back.
    Destroy(FunctionDefine::Instance()->gameObject());
    // The frame lets the destroyed object go. Instance must be null before the second one is made,
    // or the id could come from the first object and not from the profile.
    Frame();
    ASSERT_EQ(FunctionDefine::Instance(), nullptr);
    scene->CreateObject("Later").AddComponent<FunctionDefine>();
    EXPECT_EQ(FunctionDefine::Instance()->userId, id);
}

}  // namespace
}  // namespace holdout::testing
