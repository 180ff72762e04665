// What the HTTP client costs the frame loop: one pump with transfers waiting on the server,
// and a whole small exchange over loopback.

#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/http/HttpClient.h"
#include "platform/http/LoopbackServer.h"

namespace holdout {
namespace {

struct Bench {
    testing::LoopbackServer server;
    Engine engine;
    HttpClient& http = engine.AddSystem<HttpClient>();

    Bench() {
        server.routes().Get("/hold", [this](const httplib::Request&, httplib::Response& res) {
            server.Nap(30'000);
            res.set_content("late", "text/plain");
        });
        server.routes().Get("/small", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"code":0})", "application/json");
        });
        server.Start();
    }
    ~Bench() {
        engine.Shutdown();  // aborts what is still held before the server stops
        server.Stop();
    }
};

// One frame's pump while `n` transfers wait for their replies.
void BM_PumpWithTransfersWaiting(benchmark::State& state) {
    Bench bench;
    for (int i = 0; i < state.range(0); ++i) bench.http.Send(WebRequest::Get(bench.server.Url("/hold")), {});
    for (int i = 0; i < 50; ++i) bench.http.Pump();  // connected and sent
    for (auto _ : state) bench.http.Pump();
    state.counters["in_flight"] = static_cast<double>(bench.http.inFlight());
}
BENCHMARK(BM_PumpWithTransfersWaiting)->Arg(0)->Arg(8)->Arg(64)->Unit(benchmark::kMicrosecond);

// Send, pump until the callback: a small GET on a kept-alive loopback connection.
void BM_SmallExchange(benchmark::State& state) {
    Bench bench;
    for (auto _ : state) {
        bool done = false;
        bench.http.Send(WebRequest::Get(bench.server.Url("/small")), [&](const WebResult&) { done = true; });
        while (!done) bench.http.Pump();
    }
}
BENCHMARK(BM_SmallExchange)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace holdout
