#pragma once
// The ordered, named parameters of a server request, and the parts of the wire forms that the
// game server and the pay center write alike (form fields, the GET query).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "net/common/FormBody.h"

namespace holdout {

// A parameter's value; std::monostate is a parameter without a value, which every body leaves out.
using ParamValue = std::variant<std::monostate, std::string, std::int32_t, std::int64_t, double>;

struct RequestParam {
    std::string key;
    ParamValue value;
};

// The value as text: strings as they are, integers in decimal, doubles in their shortest
// round-trip form ("9.99", "5"), so that body, query and signature always agree.
std::string ParamText(const ParamValue& value);
bool HasValue(const ParamValue& value);

class RequestParams {
public:
    void Add(std::string key, ParamValue value) { list_.push_back({std::move(key), std::move(value)}); }
    RequestParam* Find(std::string_view key);
    const RequestParam* Find(std::string_view key) const;
    // Ascending by key in character-code order; equal keys keep their order.
    void SortByKey();

    // One text field per parameter in list order; an empty key or a missing value is logged as
    // "<logPrefix> api=<api> error:Key=null" (or Value=null) and left out.
    void AppendFormFields(FormBody& form, std::string_view logPrefix, std::string_view api) const;
    // "signature=<sig>" then "&key=value" per parameter in list order, keys and values
    // percent-encoded so that the server reads back exactly the text that was signed.
    std::string QueryWithSignature(std::string_view signature) const;
    // Calls fn(key, value) for the parameters a body carries, logging the ones it must leave out.
    template <class Fn>
    void ForEachSendable(std::string_view logPrefix, std::string_view api, Fn fn) const {
        for (const RequestParam& p : list_)
            if (Sendable(p, logPrefix, api)) fn(p.key, p.value);
    }

    const std::vector<RequestParam>& list() const { return list_; }
    bool empty() const { return list_.empty(); }

private:
    static bool Sendable(const RequestParam& p, std::string_view logPrefix, std::string_view api);

    std::vector<RequestParam> list_;
};

std::string ReplaceAmpersands(std::string text);

}  // namespace holdout
