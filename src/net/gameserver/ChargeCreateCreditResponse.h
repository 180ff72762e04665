/*
 * Decodes a card order that may ask for form input or carry an error, and answers questions about
 * that state. Fields ties the members to their JSON keys, and the methods read the decoded values.
 * ChannelName may also write, so a record encoded after it carries the derived "_channel".
 */
#pragma once
// Reply of "charge/create/credit_card": the card order and how to continue it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/common/ChargeFormField.h"
#include "net/common/JavaScript.h"
#include "net/common/Monitor.h"
#include "net/gameserver/Response.h"

namespace holdout {

struct ChargeCreateCreditData {
    // "_channel", else the part of "order_id" before its last "_" (then kept in "_channel").
    std::string ChannelName();
    // The step alone is not enough: "wait_form" with an empty field list gives false.
    bool WaitForm() const { return step == "wait_form" && !fields.empty(); }
    // Presence decides, not value: a code of 0 in the reply still counts as failed, although
    // ErrorCode returns 0 both then and when there is no code.
    bool Failed() const { return error_code.has_value(); }
    int ErrorCode() const { return error_code.value_or(0); }
    const std::string& Error() const { return error; }
    // "" without an error code, "Fail" for code 400, else the error text.
    std::string ErrorEx() const;

    std::string step;
    int charge_id = 0;
    std::string order_id;
    std::string url;
    std::string js;
    Monitor monitor;
    std::vector<JavaScript> javascript;
    std::vector<ChargeFormField> fields;
    // Separate from "channel", which ChannelName does not consult.
    std::string _channel;
    std::int64_t user_id = 0;
    std::optional<int> id;
    std::string error;
    std::optional<int> error_handle;
    std::optional<int> error_code;
    std::optional<int> charge_activity_id;
    std::string channel;

    template <class Io, class Self>
    static void Fields(Io& io, Self& self) {
        io("step", self.step);
        io("charge_id", self.charge_id);
        io("order_id", self.order_id);
        io("url", self.url);
        io("js", self.js);
        io("monitor", self.monitor);
        io("javascript", self.javascript);
        io("fields", self.fields);
        io("_channel", self._channel);
        io("user_id", self.user_id);
        io("id", self.id);
        io("error", self.error);
        io("error_handle", self.error_handle);
        io("error_code", self.error_code);
        io("charge_activity_id", self.charge_activity_id);
        io("channel", self.channel);
    }
};
HOLDOUT_JSON_RECORD(ChargeCreateCreditData)

class ChargeCreateCreditResponse final : public DataResponse<ChargeCreateCreditData> {};

}  // namespace holdout
