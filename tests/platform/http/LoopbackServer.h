#pragma once
// A cpp-httplib server on a free loopback port, served from its own thread for one test.

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace holdout::testing {

class LoopbackServer {
public:
    explicit LoopbackServer(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
        : server_(std::move(server)) {
        // Without it a kept-alive reply's body waits out the client's delayed ACK (about 40 ms).
        server_->set_tcp_nodelay(true);
    }
    ~LoopbackServer() { Stop(); }

    httplib::Server& routes() { return *server_; }

    // Binds a free port and serves until Stop.
    void Start() {
        port_ = server_->bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void Stop() {
        stopping_ = true;
        if (thread_.joinable()) {
            server_->stop();
            thread_.join();
        }
    }

    // Sleeps up to `ms`, returning early once the server stops, so no test waits on a handler.
    void Nap(int ms) const {
        for (int i = 0; i < ms / 5 && !stopping_; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

    int port() const { return port_; }
    std::string Url(const std::string& scheme, const std::string& path) const {
        return scheme + "://127.0.0.1:" + std::to_string(port_) + path;
    }
    std::string Url(const std::string& path) const { return Url("http", path); }

private:
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    std::atomic<bool> stopping_ = false;
    int port_ = 0;
};

}  // namespace holdout::testing
