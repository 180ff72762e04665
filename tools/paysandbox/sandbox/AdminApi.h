#pragma once
// The test's handle on the sandbox, under "/admin" (JSON in, JSON out):
//   GET  /admin/state                 card step, faults and orders
//   POST /admin/fault                 {"path", "kind", "delay_ms", "count"}; kind "none" clears the path
//   POST /admin/faults/clear          every path behaves again
//   POST /admin/card-step             {"step": "webview" | "browser" | "complete" | "wait_form"}
//   POST /admin/order-state           {"order_no", "status"} with a QueryOrderState number
// Misbehaviour never applies here. The sandbox listens on loopback only, so only this machine
// reaches it.

namespace httplib {
class Server;
}

namespace holdout::paysandbox {

class CardStepSwitch;
class FaultTable;
class OrderBook;

class AdminApi {
public:
    AdminApi(OrderBook& orders, FaultTable& faults, CardStepSwitch& cardStep)
        : orders_(orders), faults_(faults), cardStep_(cardStep) {}
    void Register(httplib::Server& server);

private:
    OrderBook& orders_;
    FaultTable& faults_;
    CardStepSwitch& cardStep_;
};

}  // namespace holdout::paysandbox
