#pragma once
// A pay-center answer: "status" 1 with "data", or a failed status with an error.

#include <nlohmann/json.hpp>

#include <string>

namespace holdout::paysandbox {

struct PayCenterReply {
    // The pay center's error codes, HTTP-like as its providers' are.
    static constexpr int kBadRequest = 400;
    static constexpr int kUnauthorised = 401;
    static constexpr int kNotFound = 404;
    static constexpr int kExpired = 408;
    static constexpr int kConflict = 409;
    static constexpr int kTooMany = 429;

    int status = 1;
    int errorCode = 0;
    std::string errorMsg = "Request Successfully";
    nlohmann::ordered_json data;

    static PayCenterReply Ok(nlohmann::ordered_json data) { return {1, 0, "Request Successfully", std::move(data)}; }
    static PayCenterReply Fail(int code, std::string why) { return {0, code, std::move(why), nullptr}; }

    std::string ToJson() const;
};

}  // namespace holdout::paysandbox
