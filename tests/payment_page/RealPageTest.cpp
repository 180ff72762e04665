// The payment page in a real web view (WebKitGTK) embedded in a real window: the sandbox's
// checkout loads in the page area, the helper script runs, Pay lands on the end address and the
// order is committed at the next one-second tick, once.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>

#include "payment/PaymentFixture.h"
#include "paysandbox/sandbox/HelperScript.h"
#include "platform/crypto/Base64.h"
#include "platform/render/Screen.h"
#include "platform/sdl/X11Window.h"
#include "platform/webview/HelperWebViewFactory.h"
#include "platform/webview/WebViewHost.h"
#include "support/TempFolder.h"

namespace holdout::testing {
namespace {

constexpr int kWidth = 960, kHeight = 540;

// Embeds a web view in a plain SDL window that is painted red, so that a screenshot tells page
// from game by colour alone.
struct RealPage : PaymentFixture {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    TempFolder folder;
    int queries = 0;

    void SetUp() override {
        // GoogleTest still calls TearDown after a skip here, with window and renderer null, which
        // is why both are tested there.
        if (HelperWebViewFactory::BuiltHelper().empty()) GTEST_SKIP() << "built without WebKitGTK";
        PaymentFixture::SetUp();
        window = SDL_CreateWindow("payment page test", 0, 0, kWidth, kHeight, SDL_WINDOW_SHOWN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        // The window is made directly with SDL, so Screen is given the same size by hand.
        Screen::SetSize(kWidth, kHeight);
        // Needs the window's X11 id, so the window comes first, and it is added before the payment
        // starts so that the page can find a web view host.
        engine.AddSystem<WebViewHost>(
            std::make_unique<HelperWebViewFactory>(HelperWebViewFactory::BuiltHelper(), X11WindowId(window)));
        StartPayment(true);
    }
    void TearDown() override {
        // The payment side is taken down while the window that hosts the web view still exists.
        PaymentFixture::TearDown();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
    }

    // Frames of the game, which paints its window red under the page.
    bool Until(const std::function<bool()>& done, double seconds = 20) {
        // Painting sits inside the condition, so the window is repainted before each check and
        // RedAt photographs a freshly painted picture.
        return StepUntil(
            [&] {
                SDL_PumpEvents();
                SDL_SetRenderDrawColor(renderer, 255, 0, 0, 255);
                SDL_RenderClear(renderer);
                SDL_RenderPresent(renderer);
                return done();
            },
            seconds);
    }

    std::string Evaluate(const std::string& script) {
        std::string value = "<none>";
        page().view()->EvaluateJavaScript(script, [&](const WebScriptResult& r) { value = r.code + ":" + r.data; });
        EXPECT_TRUE(Until([&] { return value != "<none>"; })) << script;
        return value;
    }

    // Coordinates count from the top left. The capture includes child windows, because the web
    // view is one. RGB24 takes three bytes a pixel and rows may be padded, so the pitch is used:
    // (480, 10) lies 10 * pitch + 1440 bytes in. A shot that cannot be loaded gives false.
    bool RedAt(int x, int y) {
        std::string path = folder.path() + "/shot.png";
        EXPECT_EQ(CaptureWindowWithChildren(window, path), "");
        SDL_Surface* shot = IMG_Load(path.c_str());
        if (!shot) return false;
        SDL_Surface* rgb = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGB24, 0);
        auto* p = static_cast<Uint8*>(rgb->pixels) + y * rgb->pitch + 3 * x;
        bool red = p[0] == 255 && p[1] == 0 && p[2] == 0;
        SDL_FreeSurface(rgb);
        SDL_FreeSurface(shot);
        return red;
    }
};

TEST_F(RealPage, ThePlayerPaysInTheWindowAndTheOrderIsCommittedOnce) {
    std::string landed;
    BuyWithPaypal(Pack(2, 10, 12000, "12000COINS"));
    ASSERT_NE(page().view(), nullptr) << "the page should be in a web view here";
    // The copy keeps the order already launched, so showing the page again opens that same order
    // with the helper script added.
    PayWebViewParams params = page().parameters();
    params.javascripts = {{"/checkout/", Base64Encode(paysandbox::HelperScript::Source())}};
    page().Show(page().commodity, params);
    // Added after the second Show, so that it listens to the view which that call leaves in place.
    page().view()->pageFinished.Add([&](const std::string& url) { landed = url; });
    ASSERT_TRUE(Until([&] { return landed.find("/checkout/paypal") != std::string::npos; }));

    // The page fills the area below the bar; the game's own picture stays around it.
    ASSERT_TRUE(Until([&] { return !RedAt(kWidth / 2, kHeight / 2); })) << "no page in the middle of the window";
    EXPECT_TRUE(RedAt(kWidth / 2, 10)) << "the page covers the bar";

    // Finishing the load does not prove that the script has run, so the title is asked for
    // repeatedly; Evaluate runs frames of its own on each try.
    ASSERT_TRUE(Until([&] { return Evaluate("document.title") == "0:Checkout - helper ran"; }))
        << "the helper script did not run";

    // click() returns undefined, so the trailing 1 gives the script a value; only the result code
    // is compared.
    EXPECT_EQ(Evaluate("document.getElementById('Pay').click(); 1").substr(0, 2), "0:");
    ASSERT_TRUE(Until([&] { return landed.find("/checkout/return") != std::string::npos; }));
    // End detection reads the address at the timer's next one-second tick.
    auto landedAt = std::chrono::steady_clock::now();
    ASSERT_TRUE(Until([&] { return page().buyStatus > 0; }, 5));
    // A landing just after a tick waits almost a full second for the next one, and the limit
    // leaves half a second over for the frames.
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - landedAt).count(), 1.5);
    ASSERT_TRUE(Until([&] { return !succeeded.empty(); }, 5));
    // Long enough for at least one more one-second tick, at which a second commit would show.
    StepFor(1.5);
    EXPECT_EQ(succeeded, std::vector<std::string>{"12000COINS"});
    EXPECT_EQ(page().buyStatus, 3);
    EXPECT_EQ(page().view(), nullptr) << "the page is let go of after the result";
    EXPECT_FALSE(Logged("?order_no=")) << "a page address reached the log with its query";
}

TEST_F(RealPage, APageThatDiesCountsAsClosed) {
    BuyWithPaypal(Pack(2, 10, 12000, "12000COINS"));
    // The process id belongs to the helper's own view class, hence the cast from the general view.
    auto* view = dynamic_cast<HelperWebView*>(page().view());
    ASSERT_NE(view, nullptr);
    // SIGKILL cannot be caught, so the helper gets no chance to announce its end and the game has
    // to notice the loss itself.
    kill(view->pid(), SIGKILL);
    ASSERT_TRUE(Until([&] { return !failed.empty(); }));
    EXPECT_TRUE(succeeded.empty());
    EXPECT_FALSE(page().gameObject().activeSelf());
}

}  // namespace
}  // namespace holdout::testing
