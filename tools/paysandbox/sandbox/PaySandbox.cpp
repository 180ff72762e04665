#include "paysandbox/sandbox/PaySandbox.h"

#include "net/config/LoopbackUrl.h"
#include "paysandbox/sandbox/AdminApi.h"
#include "paysandbox/sandbox/ApiEndpoint.h"
#include "paysandbox/sandbox/ChargeServerApi.h"
#include "paysandbox/sandbox/CheckoutPages.h"
#include "paysandbox/sandbox/PayCenterApi.h"
#include "paysandbox/sandbox/RequestLimits.h"
#include "paysandbox/sandbox/SandboxLog.h"

namespace holdout::paysandbox {
namespace {

// Idle keep-alive connections hold a worker; a short wait keeps Stop quick.
constexpr time_t kKeepAliveSeconds = 1;

// A host as it stands in a URL: IPv6 addresses in brackets.
std::string BracketedHost(const std::string& host) { return host.find(':') != std::string::npos ? "[" + host + "]" : host; }

// The other name this machine knows the loopback address by. "localhost" must resolve to the
// address the sandbox listens on (127.0.0.1 in a stock /etc/hosts).
std::string SecondHostName(const std::string& host) {
    return host == "localhost" ? "127.0.0.1" : "localhost";
}

// Every failure answers JSON, and none tells what went wrong inside: a failure the server's own
// code or a handler left without a body gets one that names its HTTP status only.
void AnswerFailuresInJson(httplib::Server& server) {
    server.set_payload_max_length(kMostRequestBytes);
    server.set_exception_handler([](const httplib::Request& request, httplib::Response& response, std::exception_ptr) {
        SandboxLog::Line(request.method + " " + request.path + " -> 500 (a handler failed)");
        response.status = 500;
        response.set_content(R"({"error":"internal error"})", "application/json");
    });
    server.set_error_handler(httplib::Server::HandlerWithResponse([](const httplib::Request&, httplib::Response& response) {
        if (!response.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
        response.set_content(R"({"error":"HTTP )" + std::to_string(response.status) + "\"}", "application/json");
        return httplib::Server::HandlerResponse::Handled;
    }));
}

}  // namespace

PaySandbox::PaySandbox(SandboxSettings settings)
    : settings_(std::move(settings)),
      context_{settings_, orders_, cardStep_, paypalStep_, switches_, "", ""} {
    cardStep_.Set(settings_.cardStep);
    for (const auto& [path, fault] : settings_.faults) faults_.Set(path, fault);
    server_.set_keep_alive_timeout(kKeepAliveSeconds);
    server_.set_tcp_nodelay(true);  // small replies on a kept-alive connection must not wait for a delayed ACK
    AnswerFailuresInJson(server_);
}

PaySandbox::~PaySandbox() { Stop(); }

bool PaySandbox::Bind(std::string& error) {
    if (!IsLoopbackHost(BracketedHost(settings_.host))) {
        error = "host " + settings_.host + " is not a loopback address; the sandbox serves this machine only";
        return false;
    }
    port_ = settings_.port == 0 ? server_.bind_to_any_port(settings_.host)
                                : (server_.bind_to_port(settings_.host, settings_.port) ? settings_.port : -1);
    if (port_ < 0) {
        error = "cannot listen on " + settings_.host + ":" + std::to_string(settings_.port);
        return false;
    }
    context_.baseUrl = "http://" + BracketedHost(settings_.host) + ":" + std::to_string(port_);
    context_.secondHostUrl = "http://" + SecondHostName(settings_.host) + ":" + std::to_string(port_);
    RegisterRoutes();
    return true;
}

void PaySandbox::RegisterRoutes() {
    chargeServer_ = std::make_unique<ChargeServerApi>(context_);
    payCenter_ = std::make_unique<PayCenterApi>(context_);
    // The pay center first: its paths also start with "/api/".
    auto payCenter = ServeApi(
        [this](const httplib::Request& req) { return payCenter_->Answer(req.matches[1].str(), req); }, faults_, stop_);
    auto chargeServer = ServeApi(
        [this](const httplib::Request& req) { return chargeServer_->Answer(req.matches[1].str(), req); }, faults_,
        stop_);
    server_.Get("/api/v1/(.*)", payCenter);
    server_.Post("/api/v1/(.*)", payCenter);
    server_.Get("/api/(.*)", chargeServer);
    server_.Post("/api/(.*)", chargeServer);
    checkout_ = std::make_unique<CheckoutPages>(context_, stop_);
    checkout_->Register(server_);
    admin_ = std::make_unique<AdminApi>(context_, faults_);
    admin_->Register(server_);
}

void PaySandbox::Run() {
    if (port_ >= 0 && !stop_.raised()) server_.listen_after_bind();
    finished_ = true;
}

// Returns once the server accepts, so that a Stop right after cannot miss it. Connections made
// before that wait in the bound socket's queue.
void PaySandbox::Start() {
    thread_ = std::thread([this] { Run(); });
    while (!server_.is_running() && !finished_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void PaySandbox::Stop() {
    stop_.Raise();
    server_.stop();
    if (thread_.joinable()) thread_.join();
}

}  // namespace holdout::paysandbox
