#pragma once
// Cuts the connection a request arrived on, so the client gets no reply at all. The HTTP server
// does not hand its sockets to handlers; the socket is found by its two addresses instead.

namespace httplib {
struct Request;
}

namespace holdout::paysandbox {

class ConnectionDropper {
public:
    // True when the connection was found and shut down.
    static bool Drop(const httplib::Request& request);
};

}  // namespace holdout::paysandbox
