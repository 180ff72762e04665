// A card purchase in a real window against the payment sandbox, for the two answers that send
// the player away from the form: the bank's 3-D Secure page in WebKitGTK inside the window, and
// the device's browser, which the game learns the player came back from by its window's focus.
// Either way the pack is credited once, through the purchase journal, into the profile.

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "payment_page/CardWindowFixture.h"
#include "platform/device/AppFocus.h"

namespace holdout::testing {
namespace {

constexpr const char* kOrderQuery = "GET /api/v1/client/orders/query";

struct CardPaymentWindow : CardWindowFixture {
    int moneyBefore = 0;

    void SetUp() override {
        CardWindowFixture::SetUp();
        moneyBefore = ProfileStore::ReadInt("Money");
    }
    void Step(const char* step) { Admin("card-step", std::string(R"({"step":")") + step + "\"}"); }

    // Paid once, into the profile, and the player is back where the purchase began.
    void ExpectCreditedOnce() {
        EXPECT_EQ(succeeded, std::vector<std::string>{"30000COINS"});
        EXPECT_TRUE(failed.empty());
        EXPECT_EQ(ProfileStore::ReadInt("Money"), moneyBefore + 30000);
        EXPECT_FALSE(profile->hasUnsavedWrites()) << "the credit is saved with its journal mark";
        EXPECT_EQ(CardOrder().state, JournalState::Credited);
        EXPECT_EQ(SandboxRequests(kOrderQuery), 1);
        EXPECT_FALSE(FormShown());
        EXPECT_FALSE(deposit().gameObject().activeSelf());
    }
};

TEST_F(CardPaymentWindow, TheHelperAnswersTheBanksPageAndThePackIsCreditedOnce) {
    if (!ShowPagesInTheWindow()) GTEST_SKIP() << "built without WebKitGTK";
    std::vector<std::string> finished;
    Step("webview");
    PayByCard();
    ASSERT_TRUE(Until([&] { return page().view() != nullptr; })) << "no web view opened";
    page().view()->pageFinished.Add([&](const std::string& url) { finished.push_back(url); });

    // The page asks for the code; the pay center's helper fills it in a second later and sends it.
    ASSERT_TRUE(Until([&] { return !succeeded.empty() || !failed.empty(); }, 30));
    WindowFramesFor(1.5);
    ASSERT_GE(finished.size(), 2u);
    EXPECT_NE(finished[0].find("/checkout/3ds?order_no="), std::string::npos) << finished[0];
    EXPECT_NE(finished.back().find("result=paid"), std::string::npos) << "the bank refused the code: " << finished.back();
    ExpectCreditedOnce();
    EXPECT_EQ(page().view(), nullptr);
    EXPECT_FALSE(page().gameObject().activeSelf());
}

TEST_F(CardPaymentWindow, TheBrowserStepAsksOnceWhenTheWindowHasTheFocusBack) {
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> browser(
        SDL_CreateWindow("the player's browser", 0, 0, 320, 200, SDL_WINDOW_SHOWN), SDL_DestroyWindow);
    ASSERT_TRUE(browser) << SDL_GetError();
    SDL_Window* game = window->sdlWindow();
    auto focusOn = [&](SDL_Window* w) {
        ASSERT_EQ(SDL_SetWindowInputFocus(w), 0) << SDL_GetError();
        ASSERT_TRUE(Until([&] { return SDL_GetKeyboardFocus() == w; }, 5)) << "the focus did not move";
    };
    focusOn(game);
    std::vector<bool> heard;
    Event<bool>::Id id = AppFocus::onApplicationPause().Add([&](bool paused) { heard.push_back(paused); });

    Step("browser");
    PayByCard();
    ASSERT_TRUE(Until([&] { return CreditCardUI::IsBrowserMode; }));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_NE(opened[0].find("/checkout/3ds?order_no="), std::string::npos);

    focusOn(browser.get());
    PassSecureCode(CardOrder().orderNo);
    WindowFramesFor(0.3);
    EXPECT_EQ(SandboxRequests(kOrderQuery), 0) << "nothing is asked while the game is away";
    focusOn(game);
    ASSERT_TRUE(Until([&] { return !succeeded.empty(); }));

    // Leaving and coming back once more asks nothing more.
    focusOn(browser.get());
    focusOn(game);
    WindowFramesFor(0.5);
    EXPECT_EQ(heard, (std::vector<bool>{true, false, true, false}));
    EXPECT_FALSE(CreditCardUI::IsBrowserMode);
    ExpectCreditedOnce();
    AppFocus::onApplicationPause().Remove(id);
}

}  // namespace
}  // namespace holdout::testing
