#pragma once
// The command line's parameters as a message's constructor arguments: each argument is taken
// out by key; what is left is added to the message as extra parameters.

#include <cstdint>
#include <string>
#include <vector>

#include "net/common/RequestParams.h"

namespace holdout {

class MessageArgs {
public:
    explicit MessageArgs(std::vector<RequestParam> params) : params_(std::move(params)) {}

    std::string Text(const std::string& key);
    std::int32_t Int(const std::string& key);
    const std::vector<RequestParam>& rest() const { return params_; }
    // The first missing or mistyped argument, or "".
    const std::string& error() const { return error_; }

private:
    ParamValue Take(const std::string& key, const char* option);

    std::vector<RequestParam> params_;
    std::string error_;
};

}  // namespace holdout
