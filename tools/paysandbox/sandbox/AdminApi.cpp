#include "paysandbox/sandbox/AdminApi.h"

#include <httplib.h>

#include <nlohmann/json.hpp>

#include "paysandbox/sandbox/CardStepSwitch.h"
#include "paysandbox/sandbox/FaultTable.h"
#include "paysandbox/sandbox/OrderBook.h"
#include "paysandbox/sandbox/SandboxLog.h"

namespace holdout::paysandbox {
namespace {

using Json = nlohmann::json;
// An admin change: the request's JSON in, the error text out ("" when it was applied).
using Change = std::function<std::string(const Json&)>;

// Members of the wrong type read as missing, never as an exception.
std::string Text(const Json& body, const char* key) {
    auto found = body.find(key);
    return found != body.end() && found->is_string() ? found->get<std::string>() : "";
}

int Number(const Json& body, const char* key, int fallback) {
    auto found = body.find(key);
    return found != body.end() && found->is_number_integer() ? found->get<int>() : fallback;
}

void Reply(httplib::Response& res, int status, const Json& body) {
    res.status = status;
    res.set_content(body.dump(), "application/json");
}

httplib::Server::Handler Apply(Change change) {
    return [change = std::move(change)](const httplib::Request& req, httplib::Response& res) {
        const Json body = Json::parse(req.body.empty() ? "{}" : req.body, nullptr, false);
        const std::string error = body.is_object() ? change(body) : "body is not a JSON object";
        SandboxLog::Line("admin " + req.path + (error.empty() ? " applied" : " refused: " + error));
        if (error.empty()) return Reply(res, 200, {{"ok", true}});
        Reply(res, 400, {{"ok", false}, {"error", error}});
    };
}

Json OrderJson(const Order& order) {
    return {{"order_no", order.orderNo}, {"order_id", order.orderId}, {"app_order_id", order.appOrderId},
            {"channel", order.channel},  {"charge_id", order.chargeId}, {"amount", order.amount},
            {"status", static_cast<int>(order.status)}};
}

std::string SetFault(FaultTable& faults, const Json& body) {
    const std::string path = Text(body, "path");
    const std::string kindName = Text(body, "kind");
    if (path.empty()) return "missing path";
    if (kindName == "none") {
        faults.Clear(path);
        return "";
    }
    const auto kind = FaultKindFromName(kindName);
    const int delayMs = Number(body, "delay_ms", 0), count = Number(body, "count", 0);
    if (!kind) return "unknown kind";
    if (delayMs < 0 || count < 0) return "delay_ms and count must not be negative";
    faults.Set(path, {*kind, delayMs, count});
    return "";
}

std::string SetOrderState(OrderBook& orders, const Json& body) {
    const auto state = OrderStateFromInt(Number(body, "status", -1));
    if (!state) return "unknown status";
    return orders.Force(Text(body, "order_no"), *state) ? "" : "unknown order_no";
}

}  // namespace

void AdminApi::Register(httplib::Server& server) {
    server.Get("/admin/state", [this](const httplib::Request&, httplib::Response& res) {
        Json faults = Json::object(), orders = Json::array();
        for (const auto& [path, fault] : faults_.All())
            faults[path] = {{"kind", FaultKindName(fault.kind)}, {"delay_ms", fault.delayMs},
                            {"remaining", fault.remaining}};
        for (const Order& order : orders_.All()) orders.push_back(OrderJson(order));
        Reply(res, 200, {{"card_step", cardStep_.Get()}, {"faults", faults}, {"orders", orders}});
    });
    server.Post("/admin/fault", Apply([this](const Json& body) { return SetFault(faults_, body); }));
    server.Post("/admin/faults/clear", Apply([this](const Json&) {
                    faults_.ClearAll();
                    return std::string();
                }));
    server.Post("/admin/card-step", Apply([this](const Json& body) {
                    return cardStep_.Set(Text(body, "step")) ? "" : std::string("unknown step");
                }));
    server.Post("/admin/order-state", Apply([this](const Json& body) { return SetOrderState(orders_, body); }));
}

}  // namespace holdout::paysandbox
