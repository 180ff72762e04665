/*
 * Runs real pages from a local test server in a web view and checks what the view reports back:
 * page events, addresses, script results, refusals and closing. Calls on the view return at once,
 * and their outcomes arrive as callbacks while the factory is pumped, so the tests start something
 * and then pump until it shows. Addresses are refused in two places, by the view when the game
 * asks for one and by the helper when a page tries to go there itself. Tests that need a clock of
 * their own replace the fixture's factory and view.
 */
#include <gtest/gtest.h>

#include <thread>

#include "WebViewFixture.h"
#include "platform/core/Engine.h"
#include "platform/webview/WebViewHost.h"

namespace holdout {
namespace {

using testing::WebViewFixture;

TEST_F(WebViewFixture, PageEventsArriveThroughTheEngineFrameOnTheMainThread) {
    Engine engine;
    engine.AddSystem<WebViewHost>();
    // The loop below only steps the engine, so events can arrive only if the host system pumps the
    // installed factory.
    WebViewFactory::Install(factory.get());
    std::vector<std::string> events;
    std::thread::id main = std::this_thread::get_id();
    bool offMain = false;
    view->pageStarted.Add([&](const std::string& url) {
        events.push_back("started " + url);
        offMain |= std::this_thread::get_id() != main;
    });
    view->pageFinished.Add([&](const std::string& url) {
        events.push_back("finished " + url);
        offMain |= std::this_thread::get_id() != main;
    });
    // The query carries a marker word: events and Url() must give the address whole, while the log
    // must not contain the word.
    std::string url = server.Url("/page?token=secret#frag");
    view->Load(url);
    EXPECT_TRUE(events.empty()) << "nothing is called back from inside Load";
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (events.size() < 2 && std::chrono::steady_clock::now() < deadline) {
        engine.Step(1.0 / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // The fixture owns the factory and Install took a plain pointer, so it is taken out again
    // before the fixture goes.
    WebViewFactory::Install(nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"started " + url, "finished " + url}));
    EXPECT_FALSE(offMain);
    EXPECT_EQ(view->Url(), url);
    for (const std::string& line : log) EXPECT_EQ(line.find("secret"), std::string::npos) << line;
}

TEST_F(WebViewFixture, UrlFollowsARedirectWithItsQueryAndFragment) {
    // The expected address has the query and fragment of the redirect's target, not the token that
    // was asked for.
    std::string landed = server.Url("/landed?order=7#paid");
    EXPECT_EQ(LoadAndWait("/pay?token=1"), landed);
    EXPECT_EQ(view->Url(), landed);
}

TEST_F(WebViewFixture, ScriptsReportTheirIdCodeAndValue) {
    LoadAndWait("/page");
    std::vector<WebScriptResult> results;
    auto keep = [&](const WebScriptResult& r) { results.push_back(r); };
    // The title and the sum together show that the script ran in the loaded page: 20 + 1 must come
    // back as 21.
    view->EvaluateJavaScript("document.title + ' ' + (20 + 1)", keep);
    view->EvaluateJavaScript("throw new Error('card declined')", keep);
    // Defines a function that the next call uses, so added scripts must stay in the page. Adding
    // one reports a result as well.
    view->AddJavaScript("function all() { return 'helpers ran'; }", keep);
    view->EvaluateJavaScript("all()", keep);
    // The parentheses make this an object and not a block. It comes back as JSON text.
    view->EvaluateJavaScript("({status: 3})", keep);
    ASSERT_TRUE(PumpUntil([&] { return results.size() == 5; }));

    // Results are matched by position, so they must arrive in the order of the calls.
    EXPECT_EQ(results[0].code, "0");
    EXPECT_EQ(results[0].data, "Checkout 21");
    EXPECT_NE(results[1].code, "0");
    EXPECT_NE(results[1].data.find("card declined"), std::string::npos) << results[1].data;
    EXPECT_EQ(results[2].code, "0");
    EXPECT_EQ(results[3].code, "0");
    EXPECT_EQ(results[3].data, "helpers ran");
    EXPECT_EQ(results[4].data, "{\"status\":3}");
    // Compares each id with the ones before it, so that no two scripts share one.
    for (std::size_t i = 0; i < results.size(); ++i) {
        EXPECT_FALSE(results[i].id.empty());
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(results[i].id, results[j].id);
    }
}

TEST_F(WebViewFixture, RefusedAddressesLoadNothing) {
    int started = 0;
    view->pageStarted.Add([&](const std::string&) { ++started; });
    // The last address begins like a loopback address, but its host is a name under another
    // domain.
    for (const char* url : {"javascript:alert(1)", "file:///etc/passwd", "data:text/html,<b>x</b>",
                            "intent://scan#Intent;end", "http://127.0.0.1.evil.example/"})
        view->Load(url);
    // Nothing has been pumped yet: the refusal is made and logged inside Load.
    EXPECT_TRUE(Logged("refused to load javascript:alert(1)"));
    EXPECT_TRUE(Logged("refused to load http://127.0.0.1.evil.example/"));
    // The next page is the first to start.
    std::string page = server.Url("/page");
    EXPECT_EQ(LoadAndWait("/page"), page);
    // Had one of the refused addresses started, its event would have been counted too.
    EXPECT_EQ(started, 1);
}

// The page itself tries to leave for an address the game would refuse: by a script, by a
// redirect, by a frame. Nothing of it shows, and the view never reports being there.
TEST_F(WebViewFixture, TheHelperRefusesNavigationsTheGameWouldRefuse) {
    // Makes a route handler that answers with a redirect. It keeps only the pointer, which is
    // enough for the string literals passed here.
    auto redirect = [](const char* location) {
        return [location](const httplib::Request&, httplib::Response& r) {
            r.status = 303;
            r.set_header("Location", location);
        };
    };
    server.routes().Get("/script-to-data", [](const httplib::Request&, httplib::Response& r) {
        testing::Page(r, "<script>location.href = 'data:text/html,<b>gone</b>';</script>");
    });
    // The about:blank frame is there for contrast: it must open while the data frame beside it is
    // refused.
    server.routes().Get("/frame-of-data", [](const httplib::Request&, httplib::Response& r) {
        testing::Page(
            r, "<iframe src='about:blank'></iframe><iframe src='data:text/html,<i>framed</i>'></iframe>");
    });
    server.routes().Get("/redirect-to-data", redirect("data:text/html,<b>redirected</b>"));
    server.routes().Get("/redirect-to-javascript", redirect("javascript:alert(1)"));
    std::vector<std::string> reported;  // every address the view gave, by event or by Url()
    auto keep = [&](const std::string& url) { reported.push_back(url); };
    view->pageStarted.Add(keep);
    view->pageFinished.Add(keep);

    struct Case {
        const char* path;
        const char* refused;
    };
    for (Case c : {Case{"/script-to-data", "data:text/html,<b>gone</b>"},
                   Case{"/frame-of-data", "data:text/html,<i>framed</i>"},
                   Case{"/redirect-to-data", "data:text/html,<b>redirected</b>"},
                   Case{"/redirect-to-javascript", "javascript:alert(1)"}}) {
        view->Load(server.Url(c.path));
        EXPECT_TRUE(PumpUntil([&] {
            // The address is sampled at every check and not just at the end, so even a brief
            // report of a refused one is caught.
            reported.push_back(view->Url());
            return Logged(std::string("refused to open ") + c.refused);
        })) << c.path;
    }
    // Load would refuse about:blank as a page, but a frame inside a page may use it.
    EXPECT_FALSE(Logged("refused to open about:blank"));
    // An empty address is allowed, since it names no place. Everything else must be on the test
    // server's host.
    for (const std::string& url : reported)
        EXPECT_TRUE(url.empty() || url.starts_with("http://127.0.0.1")) << url;
}

// WebKit itself ends the page's process rather than follow a redirect to a file: the page closes.
TEST_F(WebViewFixture, ARedirectToAFileClosesThePage) {
    server.routes().Get("/redirect-to-file", [](const httplib::Request&, httplib::Response& r) {
        r.status = 303;
        r.set_header("Location", "file:///etc/passwd");
    });
    bool closed = false;
    view->shouldClose.Add([&] { closed = true; });
    view->Load(server.Url("/redirect-to-file"));
    ASSERT_TRUE(PumpUntil([&] { return closed; }));
    // The close alone is not enough: the view must not have taken over the file's address either.
    EXPECT_FALSE(view->Url().starts_with("file:")) << view->Url();
}

TEST_F(WebViewFixture, APageThatClosesItselfAsksToBeClosed) {
    server.routes().Get("/closing", [](const httplib::Request&, httplib::Response& r) {
        testing::Page(r, "<script>window.close();</script>");
    });
    int closes = 0;
    view->shouldClose.Add([&] { ++closes; });
    view->Load(server.Url("/closing"));
    ASSERT_TRUE(PumpUntil([&] { return closes > 0; }));
    // Unlike a helper that died, this one still runs. The event is only a request.
    EXPECT_TRUE(view->alive()) << "the game decides when the page goes";
}

TEST_F(WebViewFixture, HideCompletesAfterItsDurationOnTheViewsClock) {
    // The clock starts away from zero, so the duration must be counted from the call to Hide: 100
    // + 0.4 = 100.4.
    double now = 100;
    factory = std::make_unique<HelperWebViewFactory>(HelperWebViewFactory::BuiltHelper(), X11WindowId(window),
                                                     [&now] { return now; });
    std::string error;
    view = factory->Create(error);
    ASSERT_TRUE(view) << error;
    int hidden = 0;
    view->Hide(0.4f, [&] { ++hidden; });
    factory->Pump();
    // 100.39 is just short of the end.
    now += 0.39;
    factory->Pump();
    EXPECT_EQ(hidden, 0);
    // 100.41 is just past it. The second pump shows that the callback runs once only.
    now += 0.02;
    factory->Pump();
    factory->Pump();
    EXPECT_EQ(hidden, 1);
}

}  // namespace
}  // namespace holdout
