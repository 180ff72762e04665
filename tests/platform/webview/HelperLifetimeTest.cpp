/*
 * Checks how a web view and the separate helper process behind it end, whichever of the two goes
 * first. The tests signal real processes and then pump the factory, which is where the view learns
 * of a death and where ended helpers are reaped. Helpers are watched through their process ids and
 * through the log. A view whose helper has gone stays usable as an object but is no longer alive,
 * and its close is raised once.
 */
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "WebViewFixture.h"

namespace holdout {
namespace {

using testing::WebViewFixture;

TEST_F(WebViewFixture, AKilledHelperClosesTheViewOnceAndTheGameGoesOn) {
    LoadAndWait("/page");
    int closes = 0;
    view->shouldClose.Add([&] { ++closes; });
    std::vector<WebScriptResult> results;
    // A promise that never settles keeps this script pending, so the only thing that can complete
    // it is the helper's death.
    view->EvaluateJavaScript("new Promise(() => {})",
                             [&](const WebScriptResult& r) { results.push_back(r); });
    pid_t pid = helper().pid();
    ASSERT_GT(pid, 0);
    ASSERT_EQ(kill(pid, SIGKILL), 0);

    ASSERT_TRUE(PumpUntil([&] { return closes > 0; }));
    EXPECT_FALSE(view->alive());
    ASSERT_EQ(results.size(), 1u) << "a script waiting on the page completes";
    EXPECT_NE(results[0].code, "0");
    // A dead view takes every call and raises nothing more.
    view->Load(server.Url("/page"));
    view->SetRect({1, 2, 3, 4});
    view->Show();
    view->Hide(0);
    // A script given to a dead view still gets its result, with a code other than "0", so no
    // caller is left waiting.
    view->EvaluateJavaScript("1", [&](const WebScriptResult& r) { results.push_back(r); });
    // Extra pumps give a second close the chance to show up.
    for (int i = 0; i < 20; ++i) factory->Pump();
    EXPECT_EQ(closes, 1);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_NE(results[1].code, "0");
    EXPECT_TRUE(PumpUntil([&] { return Logged("the page's helper ended (signal 9)"); }));
    EXPECT_EQ(helper().pid(), -1) << "the helper was reaped";
}

TEST_F(WebViewFixture, AHandlerMayDestroyTheViewItListensTo) {
    int closes = 0;
    // The first handler destroys the view, and with it the event that is being raised. The second
    // must still run, so the raise may not depend on the view's own list staying in place.
    view->shouldClose.Add([&] {
        ++closes;
        view.reset();
    });
    view->shouldClose.Add([&] { ++closes; });
    // Wait for a real process id: kill with -1 would signal every process it may.
    ASSERT_TRUE(PumpUntil([&] { return helper().pid() > 0; }));
    kill(helper().pid(), SIGKILL);
    ASSERT_TRUE(PumpUntil([&] { return !view; }));
    EXPECT_EQ(closes, 2) << "the handlers of that raise still run";
    // The factory must also cope with being pumped once the view is gone.
    for (int i = 0; i < 5; ++i) factory->Pump();
}

// Without the frame waiting for it; no process, not even a zombie, is left behind.
TEST_F(WebViewFixture, ClosingThePageEndsItsHelperAndThePumpReapsIt) {
    LoadAndWait("/page");
    pid_t pid = helper().pid();
    auto before = std::chrono::steady_clock::now();
    view.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(100));
    // Signal 0 only asks whether the process exists. A zombie still counts as existing, so this
    // turns true only after the reaping.
    EXPECT_TRUE(PumpUntil([&] { return kill(pid, 0) != 0; }));
}

TEST_F(WebViewFixture, AHelperThatDoesNotQuitIsKilledAfterAGrace) {
    // The factory reads its time from this variable, so the grace passes without the test waiting
    // for it.
    double now = 0;
    factory = std::make_unique<HelperWebViewFactory>(HelperWebViewFactory::BuiltHelper(), X11WindowId(window),
                                                     [&now] { return now; });
    std::string error;
    view = factory->Create(error);
    ASSERT_TRUE(view) << error;
    pid_t pid = helper().pid();
    // A stopped process cannot act on a closed channel, yet SIGKILL still ends it.
    ASSERT_EQ(kill(pid, SIGSTOP), 0);  // it cannot hear that its channel closed
    view.reset();
    factory->Pump();
    EXPECT_EQ(kill(pid, 0), 0) << "still given its grace";
    // Two seconds on the factory's clock are past the grace, and a single pump must then both kill
    // and reap.
    now += 2;
    factory->Pump();
    EXPECT_NE(kill(pid, 0), 0) << "killed and reaped";
}

TEST_F(WebViewFixture, NoViewWithoutAHelperProgram) {
    HelperWebViewFactory missing("/nonexistent/holdout-webview", 0);
    std::string error;
    EXPECT_FALSE(missing.Create(error));
    // The error names the program that was looked for.
    EXPECT_NE(error.find("/nonexistent/holdout-webview"), std::string::npos) << error;
}

// A helper that cannot show pages here (no display) ends before its page is ready; later
// views are refused so that the game opens its pages in the browser instead.
TEST_F(WebViewFixture, AHelperThatCannotStartMakesLaterViewsRefused) {
    std::string display = std::getenv("DISPLAY");
    // The unusable display is set only around Create, for the helper started there, and the real
    // one is put back before anything can fail the test.
    setenv("DISPLAY", ":9999", 1);
    HelperWebViewFactory noDisplay(HelperWebViewFactory::BuiltHelper(), 0);
    std::string error;
    std::unique_ptr<WebView> doomed = noDisplay.Create(error);
    setenv("DISPLAY", display.c_str(), 1);
    ASSERT_TRUE(doomed) << error;
    int closes = 0;
    doomed->shouldClose.Add([&] { ++closes; });
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // This factory is local to the test, so the loop pumps it directly, for at most 30 seconds.
    while (!Logged("the page's helper ended") && std::chrono::steady_clock::now() < deadline) {
        noDisplay.Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_FALSE(doomed->alive());
    EXPECT_EQ(closes, 1);
    // The first Create succeeded because the helper's failure shows only later. Once it is known,
    // the factory refuses at once and gives the reason.
    EXPECT_FALSE(noDisplay.Create(error));
    EXPECT_NE(error.find("ended before its page was ready"), std::string::npos) << error;
    EXPECT_TRUE(Logged("the page's helper ended (exit status 3)"));
}

}  // namespace
}  // namespace holdout
