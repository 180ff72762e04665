/*
 * Plays a failing peer for client tests on a port the kernel picks. The constructor either starts
 * a thread that accepts and closes, or takes up the queue with connections of its own.
 */
#pragma once
// Loopback listeners that misbehave below HTTP: one closes every connection as soon as it
// arrives, the other never accepts and has its queue full, so new connections hang.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace holdout::testing {

class RawListener {
public:
    enum class Kind { HangUp, FullQueue };

    explicit RawListener(Kind kind) {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The zeroed address asks for port 0, so the kernel chooses a free one; getsockname writes
        // it back into addr, which FillQueue then connects to.
        bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        listen(fd_, 0);
        if (kind == Kind::FullQueue) {
            FillQueue(addr);
        } else {
            thread_ = std::thread([this] { HangUpLoop(); });
        }
    }
    ~RawListener() {
        stopping_ = true;
        // Wakes a blocked accept, whose error ends the loop. The descriptor is closed only after
        // the join, so its number cannot be reused under the thread.
        shutdown(fd_, SHUT_RDWR);
        if (thread_.joinable()) thread_.join();
        close(fd_);
        for (int fd : fillers_) close(fd);
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    void HangUpLoop() {
        while (!stopping_) {
            int peer = accept(fd_, nullptr, nullptr);
            if (peer < 0) return;
            close(peer);
        }
    }
    void FillQueue(const sockaddr_in& addr) {
        for (int i = 0; i < 2; ++i) {
            // Non-blocking, as a connect that meets a full queue would hang the constructor. Linux
            // still queues one connection at backlog 0, hence more than one filler.
            int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr);
            fillers_.push_back(fd);
        }
    }

    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
    std::vector<int> fillers_;
};

}  // namespace holdout::testing
