#pragma once
// What an API answers on the wire, before any misbehaviour is applied to it.

#include <string>

namespace holdout::paysandbox {

struct WireReply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    std::string note;  // for the request log: result code and outcome, never a parameter value
};

}  // namespace holdout::paysandbox
