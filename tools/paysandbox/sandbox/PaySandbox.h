#pragma once
// The local payment sandbox: one HTTP server on loopback that is both the game's charge server
// ("/api") and the pay center ("/api/v1"), serves the checkout pages ("/checkout") and takes a
// test's orders ("/admin"). Bind, then Start, then Stop.

#include <httplib.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "paysandbox/sandbox/FaultTable.h"
#include "paysandbox/sandbox/LaunchStepSwitch.h"
#include "paysandbox/sandbox/OrderBook.h"
#include "paysandbox/sandbox/SandboxContext.h"
#include "paysandbox/sandbox/SandboxSettings.h"
#include "paysandbox/sandbox/SandboxSwitches.h"
#include "paysandbox/sandbox/StopFlag.h"

namespace holdout::paysandbox {

class AdminApi;
class ChargeServerApi;
class CheckoutPages;
class PayCenterApi;

class PaySandbox {
public:
    explicit PaySandbox(SandboxSettings settings);
    PaySandbox(const PaySandbox&) = delete;
    PaySandbox& operator=(const PaySandbox&) = delete;
    ~PaySandbox();

    // Refuses hosts off loopback: the sandbox takes development keys and an admin endpoint.
    // On failure `error` says why and nothing listens.
    bool Bind(std::string& error);
    // Runs the server on a thread of its own until Stop; does nothing when not bound.
    void Start();
    // Ends waits for injected delays, stops accepting, finishes the requests in flight.
    void Stop();

    int port() const { return port_; }
    const std::string& baseUrl() const { return context_.baseUrl; }
    // The same server under its other loopback host name: "localhost", or "127.0.0.1" when the
    // sandbox listens on "localhost".
    const std::string& secondHostUrl() const { return context_.secondHostUrl; }
    OrderBook& orders() { return orders_; }
    FaultTable& faults() { return faults_; }
    LaunchStepSwitch& cardStep() { return cardStep_; }
    LaunchStepSwitch& paypalStep() { return paypalStep_; }
    SandboxSwitches& switches() { return switches_; }
    StopFlag& stopFlag() { return stop_; }

private:
    void Run();
    void RegisterRoutes();

    SandboxSettings settings_;
    OrderBook orders_;
    FaultTable faults_;
    LaunchStepSwitch cardStep_;
    LaunchStepSwitch paypalStep_;
    SandboxSwitches switches_;
    StopFlag stop_;
    SandboxContext context_;
    std::unique_ptr<ChargeServerApi> chargeServer_;
    std::unique_ptr<PayCenterApi> payCenter_;
    // Handlers hold these by reference: they live as long as the server.
    std::unique_ptr<CheckoutPages> checkout_;
    std::unique_ptr<AdminApi> admin_;
    httplib::Server server_;
    std::thread thread_;
    std::atomic<bool> finished_{false};
    int port_ = -1;
};

}  // namespace holdout::paysandbox
