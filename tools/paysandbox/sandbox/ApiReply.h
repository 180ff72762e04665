#pragma once
// A charge-server answer before it becomes JSON: the result code, an error text and "data".

#include <nlohmann/json.hpp>

#include <string>

namespace holdout::paysandbox {

struct ApiReply {
    static constexpr int kSucc = 0;
    static constexpr int kServerError = 1000;
    static constexpr int kSignError = 1099;
    static constexpr int kCommonError = 20001;

    int code = kSucc;
    std::string error;
    nlohmann::ordered_json data;  // null: the reply has no "data" member

    static ApiReply Ok(nlohmann::ordered_json data) { return {kSucc, "", std::move(data)}; }
    static ApiReply Fail(int code, std::string error) { return {code, std::move(error), nullptr}; }
};

}  // namespace holdout::paysandbox
