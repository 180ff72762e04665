#pragma once
// The card form as the menu makes it, against the payment sandbox: a test opens it from the
// deposit screen, fills in a public test card, confirms and reads what was reported. The
// sandbox's request log is kept with the game's; neither may ever hold the card number or CVC,
// and neither may a dump of the screen.

#include <mutex>
#include <regex>
#include <string>
#include <vector>

#include "app/Dump.h"
#include "net/common/LocalClock.h"
#include "payment/CardNumberText.h"
#include "payment/CreditCardUI.h"
#include "payment/PaymentFixture.h"
#include "paysandbox/sandbox/CheckoutPages.h"
#include "paysandbox/sandbox/SandboxLog.h"

namespace holdout::testing {

struct CardEntry {
    std::string number, date, cvc, first, last, email;
};

// An expiry date three years ahead, as MM/YY.
inline std::string DateAhead(int years) {
    return "12/" + std::to_string((LocalClock::Now().tm_year + 1900 + years) % 100);
}

inline const std::string kTestCvc = "7391";
inline CardEntry GoodCard() { return {kTestVisa16, DateAhead(3), kTestCvc, "Ann", "Lee", "ann@mail.com"}; }

struct CardFormFixture : PaymentFixture {
    const Commodity coins = Pack(3, 9.99, 30000, "30000COINS");
    std::mutex sandboxMutex;
    std::vector<std::string> sandboxLines;

    void StartCard(bool payCenter = true) {
        paysandbox::SandboxLog::SetSink([this](const std::string& line) {
            std::lock_guard lock(sandboxMutex);
            sandboxLines.push_back(line);
        });
        StartPayment(payCenter);
    }
    void TearDown() override {
        PaymentFixture::TearDown();
        paysandbox::SandboxLog::SetSink({});
        for (const std::string& line : logLines) ExpectNoCardData(line, "the game's log");
        for (const std::string& line : sandboxLines) ExpectNoCardData(line, "the sandbox's log");
    }
    // The CVC on its own: its digits may well occur inside a signature or a timestamp.
    static void ExpectNoCardData(const std::string& text, const char* where) {
        static const std::regex cvc("(^|[^0-9A-Za-z])" + kTestCvc + "([^0-9A-Za-z]|$)");
        EXPECT_EQ(text.find(kTestVisa16), std::string::npos) << "a card number reached " << where;
        EXPECT_EQ(text.find("4111 1111"), std::string::npos) << "a card number reached " << where;
        EXPECT_FALSE(std::regex_search(text, cvc)) << "a CVC reached " << where;
    }

    CreditCardUI& form() { return *CreditCardUI::Instance(); }
    bool FormShown() { return form().gameObject().activeSelf(); }

    // From the deposit screen, as the player gets there.
    void OpenForm() {
        deposit().Show(coins);
        Frame();
        Click("Channels/credit_card");
        Frame();
    }
    // Each field written as typed; the form checks them in the next frame.
    void FillIn(const CardEntry& card) {
        form().if_cardnumber->Value(card.number);
        form().if_carddate->Value(card.date);
        form().if_cardcvc->Value(card.cvc);
        form().if_firstname->Value(card.first);
        form().if_lastname->Value(card.last);
        form().if_email->Value(card.email);
        Frame();
    }
    bool ConfirmEnabled() { return form().btn_confirm->interactable(); }
    void PayByCard(const CardEntry& card = GoodCard()) {
        OpenForm();
        FillIn(card);
        ASSERT_TRUE(ConfirmEnabled());
        Click("No_Main/OnConfirm");
    }

    // What the player does on the card's 3-D Secure page in a browser.
    void PassSecureCode(const std::string& orderNo) {
        httplib::Client browser(sandbox->baseUrl());
        ASSERT_TRUE(browser.Get("/checkout/3ds?order_no=" + orderNo));
        ASSERT_TRUE(browser.Post("/checkout/3ds/pay",
                                 httplib::Params{{"order_no", orderNo}, {"code", paysandbox::CheckoutPages::kSecureCode}}));
    }
    // The card order of the journal (one per test).
    JournalOrder CardOrder() {
        auto all = profile->journal().All();
        EXPECT_EQ(all.size(), 1u);
        return all.empty() ? JournalOrder{} : all.back();
    }
    int SandboxRequests(const std::string& part) {
        std::lock_guard lock(sandboxMutex);
        int n = 0;
        for (const std::string& line : sandboxLines) n += line.find(part) != std::string::npos;
        return n;
    }
};

}  // namespace holdout::testing
