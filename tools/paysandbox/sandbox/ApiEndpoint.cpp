/*
 * Gives an API function the behaviour common to the API paths: a possible fault, then a log line.
 * The function runs first and builds a whole reply, and only that reply is damaged, so whatever
 * the call changed in the sandbox stays changed even when the caller sees an error or a dropped
 * connection.
 */
#include "paysandbox/sandbox/ApiEndpoint.h"

#include <chrono>

#include "paysandbox/sandbox/ConnectionDropper.h"
#include "paysandbox/sandbox/SandboxLog.h"

namespace holdout::paysandbox {
namespace {

long long MillisecondsSince(std::chrono::steady_clock::time_point start) {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now() - start).count();
}

}  // namespace

bool ApplyFault(const Fault& fault, const httplib::Request& request, WireReply& reply, StopFlag& stop) {
    // The delay applies to any kind: Http500 with delay_ms 200 waits 200 ms and then answers 500.
    if (fault.delayMs > 0) stop.SleepFor(fault.delayMs);
    reply.note += " fault=" + std::string(FaultKindName(fault.kind));
    switch (fault.kind) {
        case FaultKind::Delay: break;
        case FaultKind::Http500:
            reply.status = 500;
            reply.body = "Internal Server Error";
            reply.contentType = "text/plain";
            break;
        case FaultKind::MalformedJson:
            // Cut off mid-object, the way a reply broken on the way out looks.
            reply.body = reply.body.substr(0, reply.body.size() / 2) + "{\"code\":";
            break;
        case FaultKind::EmptyBody: reply.body.clear(); break;
        // If the connection could not be dropped this returns true, and the finished reply goes
        // out unchanged.
        case FaultKind::Drop: return !ConnectionDropper::Drop(request);
    }
    return true;
}

// The fault table and stop flag are captured by reference and must outlive the handler.
httplib::Server::Handler ServeApi(ApiFunction api, FaultTable& faults, StopFlag& stop) {
    return [api = std::move(api), &faults, &stop](const httplib::Request& request, httplib::Response& response) {
        const auto start = std::chrono::steady_clock::now();
        const auto fault = faults.Take(request.path);
        WireReply reply = api(request);
        const bool answered = !fault || ApplyFault(*fault, request, reply, stop);
        if (answered) {
            response.status = reply.status;
            response.set_content(reply.body, reply.contentType);
        }
        // The time covers the API call and any fault delay.
        SandboxLog::Line(request.method + " " + request.path + " -> " +
                         (answered ? std::to_string(reply.status) : std::string("dropped")) + reply.note + " (" +
                         std::to_string(MillisecondsSince(start)) + " ms)");
    };
}

}  // namespace holdout::paysandbox
