/*
 * Lets a test steer the running sandbox over HTTP and read its state back. A POST goes through
 * Apply, which parses the body, hands the object to a change function and turns the returned text
 * into a 200 or a 400 reply. The change functions deal only in JSON and text, and write to the
 * order book, the switches, the launch steps or the fault table. The state request reads those
 * same objects, which AdminApi only refers to and does not own.
 */
#include "paysandbox/sandbox/AdminApi.h"

#include <httplib.h>

#include <nlohmann/json.hpp>

#include "paysandbox/sandbox/FaultTable.h"
#include "paysandbox/sandbox/RequestLimits.h"
#include "paysandbox/sandbox/SandboxContext.h"
#include "paysandbox/sandbox/SandboxLog.h"

namespace holdout::paysandbox {
namespace {

using Json = nlohmann::json;
// An admin change: the request's JSON in, the error text out ("" when it was applied).
using Change = std::function<std::string(const Json&)>;

// Ten minutes, 600000 ms, is the longest page delay SetCheckout accepts.
constexpr int kMostPageDelayMs = 10 * 60 * 1000;

// Members of the wrong type read as missing, never as an exception.
std::string Text(const Json& body, const char* key) {
    // A missing key and a value that is not a string both give "", so callers test for the empty
    // text alone.
    auto found = body.find(key);
    return found != body.end() && found->is_string() ? found->get<std::string>() : "";
}

// Only JSON integers count: 1.5 and "3" both give the fallback. Callers that need the member pass
// -1, a value they can tell from a real answer.
int Number(const Json& body, const char* key, int fallback) {
    auto found = body.find(key);
    return found != body.end() && found->is_number_integer() ? found->get<int>() : fallback;
}

// Written on one line, with invalid UTF-8 replaced, because strict dumping would throw on text
// that came in with a request.
void Reply(httplib::Response& res, int status, const Json& body) {
    res.status = status;
    res.set_content(body.dump(-1, ' ', false, Json::error_handler_t::replace), "application/json");
}

// The body as an object of switches; nothing when it is not one or breaks the request limits.
std::optional<Json> SwitchesIn(const std::string& body) {
    std::string why;
    // An empty body counts as {}, so a call that needs no members, such as /admin/faults/clear,
    // can be posted without one. The parser's reason is dropped; Apply answers with one fixed
    // text.
    auto json = ParseBoundedJson(body.empty() ? "{}" : body, kRequestJsonLimits, why);
    if (!json || !json->is_object()) return std::nullopt;
    return Json(std::move(*json));
}

// Wraps a change function as a route handler. The change runs only when the body parsed to an
// object, and its result is logged either way, so the log shows refused requests beside applied
// ones.
httplib::Server::Handler Apply(Change change) {
    return [change = std::move(change)](const httplib::Request& req, httplib::Response& res) {
        const auto body = SwitchesIn(req.body);
        const std::string error = body ? change(*body) : "body is not a JSON object";
        SandboxLog::Line("admin " + req.path + (error.empty() ? " applied" : " refused: " + error));
        if (error.empty()) return Reply(res, 200, {{"ok", true}});
        Reply(res, 400, {{"ok", false}, {"error", error}});
    };
}

// The status goes out as its QueryOrderState number, the form /admin/order-state takes.
Json OrderJson(const Order& order) {
    return {{"order_no", order.orderNo}, {"order_id", order.orderId}, {"app_order_id", order.appOrderId},
            {"channel", order.channel},  {"charge_id", order.chargeId}, {"amount", order.amount},
            {"status", static_cast<int>(order.status)}};
}

// Reads each part with its own call, so a request handled in between can show up in one part and
// not in another.
Json StateJson(SandboxContext& context, const FaultTable& faultTable) {
    Json faults = Json::object(), orders = Json::array();
    for (const auto& [path, fault] : faultTable.All())
        faults[path] = {
            {"kind", FaultKindName(fault.kind)}, {"delay_ms", fault.delayMs}, {"remaining", fault.remaining}};
    for (const Order& order : context.orders.All()) orders.push_back(OrderJson(order));
    const Switches switches = context.switches.Get();
    // Off is reported as 0, the same number that turns it off in SetAutoSettle.
    const auto autoSettle = context.orders.autoSettle();
    return {{"card_step", context.cardStep.Get()},
            {"paypal_step", context.paypalStep.Get()},
            {"checkout",
             {{"redirect", switches.redirect},
              {"delay_ms", switches.pageDelayMs},
              {"never_land", switches.neverLand}}},
            {"second_host_url", context.secondHostUrl},
            {"auto_settle", autoSettle ? static_cast<int>(*autoSettle) : 0},
            {"charge_risk_seconds", switches.chargeRiskSeconds},
            {"faults", faults},
            {"orders", orders}};
}

// Checks the path first, since clearing needs it too. A delay_ms or count left out or mistyped
// reads as 0, while a negative one refuses the request before the table is touched.
std::string SetFault(FaultTable& faults, const Json& body) {
    const std::string path = Text(body, "path");
    const std::string kindName = Text(body, "kind");
    if (path.empty()) return "missing path";
    // "none" is an admin word for removing the path's entry, so it is handled before the lookup of
    // fault kinds.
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

// The two refusals are told apart by order: the status is checked first, so "unknown order_no"
// means the status was a known one.
std::string SetOrderState(OrderBook& orders, const Json& body) {
    const auto state = OrderStateFromInt(Number(body, "status", -1));
    if (!state) return "unknown status";
    return orders.Force(Text(body, "order_no"), *state) ? "" : "unknown order_no";
}

// Only the members given change; a misspelt or mistyped member refuses the whole request.
std::string SetCheckout(SandboxSwitches& switches, const Json& body) {
    if (body.empty()) return "give redirect, delay_ms or never_land";
    for (const auto& [key, value] : body.items()) {
        if (key == "redirect" || key == "never_land") {
            if (!value.is_boolean()) return key + " must be true or false";
        } else if (key == "delay_ms") {
            // Compared as long long before anything is narrowed to int: 4294967297 is refused
            // here, where a 32-bit int would have turned it into 1.
            if (!value.is_number_integer() || value.get<long long>() < 0 ||
                value.get<long long>() > kMostPageDelayMs)
                return "delay_ms must be a whole number from 0 to " + std::to_string(kMostPageDelayMs);
        } else {
            return "unknown member " + key;
        }
    }
    // Runs after the loop has passed every member, so a body with one good and one bad member
    // changes nothing. A member left out falls back to its current value, and one Update call
    // covers all three.
    switches.Update([&](Switches& s) {
        s.redirect = body.value("redirect", s.redirect);
        s.neverLand = body.value("never_land", s.neverLand);
        s.pageDelayMs = body.value("delay_ms", s.pageDelayMs);
    });
    return "";
}

std::string SetAutoSettle(OrderBook& orders, const Json& body) {
    // Takes only settled outcomes: 3 paid, 2 failed, 9 cancelled. 0 clears the setting, and a
    // missing or mistyped status arrives as -1 and is refused.
    switch (Number(body, "status", -1)) {
        case 0: orders.SetAutoSettle(std::nullopt); return "";
        case 2: orders.SetAutoSettle(QueryOrderState::PayFailed); return "";
        case 3: orders.SetAutoSettle(QueryOrderState::PaySuccess); return "";
        case 9: orders.SetAutoSettle(QueryOrderState::PayCancel); return "";
        default: return "status must be 3, 2, 9 or 0 (off)";
    }
}

std::string SetChargeRisk(SandboxSwitches& switches, const Json& body) {
    // The fallback of -1 makes a missing or mistyped value fail the same check as a negative one,
    // while an explicit 0 passes and turns the risk period off.
    const int seconds = Number(body, "seconds", -1);
    if (seconds < 0) return "seconds must be a whole number, 0 or more";
    switches.Update([seconds](Switches& s) { s.chargeRiskSeconds = seconds; });
    return "";
}

// Shared by the card and PayPal routes, which differ only in the switch they pass. A missing step
// is tried as "".
std::string SetStep(LaunchStepSwitch& step, const Json& body) {
    return step.Set(Text(body, "step")) ? "" : "unknown step";
}

}  // namespace

// The handlers capture this object, so it must outlive the server's use of them. To add a change,
// write a function that returns "" or an error text and wrap it in Apply.
void AdminApi::Register(httplib::Server& server) {
    server.Get("/admin/state", [this](const httplib::Request&, httplib::Response& res) {
        Reply(res, 200, StateJson(context_, faults_));
    });
    server.Post("/admin/fault", Apply([this](const Json& body) { return SetFault(faults_, body); }));
    server.Post("/admin/faults/clear", Apply([this](const Json&) {
                    faults_.ClearAll();
                    return std::string();
                }));
    server.Post("/admin/card-step",
                Apply([this](const Json& body) { return SetStep(context_.cardStep, body); }));
    server.Post("/admin/paypal-step",
                Apply([this](const Json& body) { return SetStep(context_.paypalStep, body); }));
    server.Post("/admin/order-state",
                Apply([this](const Json& body) { return SetOrderState(context_.orders, body); }));
    server.Post("/admin/checkout",
                Apply([this](const Json& body) { return SetCheckout(context_.switches, body); }));
    server.Post("/admin/auto-settle",
                Apply([this](const Json& body) { return SetAutoSettle(context_.orders, body); }));
    server.Post("/admin/charge-risk",
                Apply([this](const Json& body) { return SetChargeRisk(context_.switches, body); }));
}

}  // namespace holdout::paysandbox
