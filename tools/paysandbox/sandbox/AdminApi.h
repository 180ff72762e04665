#pragma once
// The test's handle on the sandbox, under "/admin" (JSON in, JSON out):
//   GET  /admin/state                 switches, faults and every order with its status
//   POST /admin/fault                 {"path", "kind", "delay_ms", "count"}; kind "none" clears the path
//   POST /admin/faults/clear          every path behaves again
//   POST /admin/card-step             {"step": "webview" | "browser" | "complete" | "wait_form"}
//   POST /admin/paypal-step           {"step"}, the same steps for PayPal launches at the pay center
//   POST /admin/order-state           {"order_no", "status"} with a QueryOrderState number
//   POST /admin/checkout              any of {"redirect": bool, "delay_ms": int, "never_land": bool}
//   POST /admin/auto-settle           {"status": 3 | 2 | 9}: new orders take it at once; 0 turns it off
//   POST /admin/charge-risk           {"seconds": N}: charge-server orders start in a risk period; 0 off
// Misbehaviour never applies here. The sandbox listens on loopback only, so only this machine
// reaches it.

namespace httplib {
class Server;
}

namespace holdout::paysandbox {

class FaultTable;
struct SandboxContext;

class AdminApi {
public:
    AdminApi(SandboxContext& context, FaultTable& faults) : context_(context), faults_(faults) {}
    void Register(httplib::Server& server);

private:
    SandboxContext& context_;
    FaultTable& faults_;
};

}  // namespace holdout::paysandbox
