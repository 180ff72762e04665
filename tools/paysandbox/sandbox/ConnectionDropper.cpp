/*
 * Finds the socket behind a request by walking the process's open descriptors under /proc/self/fd,
 * and shuts it down. Drop tries each descriptor, Matches compares its two ends with the request,
 * and Describe turns a socket address into comparable text and port.
 */
#include "paysandbox/sandbox/ConnectionDropper.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <charconv>
#include <filesystem>
#include <string>

namespace holdout::paysandbox {
namespace {

struct Endpoint {
    std::string ip;
    // Stays -1, outside the range of real ports, for address families other than IPv4 and IPv6.
    int port = -1;
};

Endpoint Describe(const sockaddr_storage& address) {
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
        return {text, ntohs(v4.sin_port)};
    }
    if (address.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
        inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
        return {text, ntohs(v6.sin6_port)};
    }
    return {};
}

bool Matches(int fd, const httplib::Request& request) {
    sockaddr_storage local{}, peer{};
    socklen_t localSize = sizeof local, peerSize = sizeof peer;
    // Files and pipes fail this call and listening sockets fail the next one, so only connected
    // sockets get as far as the comparison.
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localSize) != 0) return false;
    if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerSize) != 0) return false;
    const Endpoint here = Describe(local), there = Describe(peer);
    return here.port == request.local_port && there.port == request.remote_port && there.ip == request.remote_addr;
}

}  // namespace

bool ConnectionDropper::Drop(const httplib::Request& request) {
    std::error_code error;
    // If the directory cannot be opened, the error overload yields an empty range and Drop returns
    // false.
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        const std::string name = entry.path().filename().string();
        int fd = -1;
        if (std::from_chars(name.data(), name.data() + name.size(), fd).ec != std::errc()) continue;
        // Shut down but not closed: the server still owns the descriptor, and closing it here
        // could let its number be reused under the server.
        if (Matches(fd, request)) return shutdown(fd, SHUT_RDWR) == 0;
    }
    return false;
}

}  // namespace holdout::paysandbox
