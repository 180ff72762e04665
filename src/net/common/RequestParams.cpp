/*
 * Holds request parameters as typed values and turns them into text only when a form or a query is
 * written. The form path goes through ForEachSendable, while the query path walks the list itself
 * in its present order, so any sorting has to be done beforehand.
 */
#include "net/common/RequestParams.h"

#include <algorithm>
#include <charconv>

#include "common/DebugLog.h"
#include "platform/http/UrlText.h"

namespace holdout {

std::string ParamText(const ParamValue& value) {
    struct Visitor {
        std::string operator()(std::monostate) const { return ""; }
        std::string operator()(const std::string& s) const { return s; }
        std::string operator()(std::int32_t v) const { return std::to_string(v); }
        std::string operator()(std::int64_t v) const { return std::to_string(v); }
        std::string operator()(double v) const {
            char text[32];
            // Without a precision, to_chars writes the shortest text that reads back as the same
            // double, with a point whatever the locale: 0.1 gives "0.1". The buffer has room for
            // the longest such text.
            auto [end, ec] = std::to_chars(text, text + sizeof text, v);
            return ec == std::errc() ? std::string(text, end) : std::string();
        }
    };
    return std::visit(Visitor{}, value);
}

// An empty string still counts as a value; only the unset state does not.
bool HasValue(const ParamValue& value) { return !std::holds_alternative<std::monostate>(value); }

std::string ReplaceAmpersands(std::string text) {
    // The search resumes after the three characters just written: "a&b&c" becomes "a%26b%26c".
    for (std::size_t at = text.find('&'); at != std::string::npos; at = text.find('&', at + 3)) text.replace(at, 1, "%26");
    return text;
}

RequestParam* RequestParams::Find(std::string_view key) {
    // With duplicate keys the first in list order is found.
    auto it = std::find_if(list_.begin(), list_.end(), [&](const RequestParam& p) { return p.key == key; });
    return it == list_.end() ? nullptr : &*it;
}

const RequestParam* RequestParams::Find(std::string_view key) const { return const_cast<RequestParams*>(this)->Find(key); }

void RequestParams::SortByKey() {
    // Parameters with equal keys keep their relative order. Keys compare by character code, so "B"
    // comes before "a". Sorting moves the elements, so a pointer from an earlier Find may then
    // refer to another parameter.
    std::stable_sort(list_.begin(), list_.end(), [](const RequestParam& a, const RequestParam& b) { return a.key < b.key; });
}

bool RequestParams::Sendable(const RequestParam& p, std::string_view logPrefix, std::string_view api) {
    if (!p.key.empty() && HasValue(p.value)) return true;
    std::string line(logPrefix);
    line.append(" api=").append(api).append(p.key.empty() ? " error:Key=null" : " error:Value=null");
    DebugLog::LogError(line);
    return false;
}

void RequestParams::AppendFormFields(FormBody& form, std::string_view logPrefix, std::string_view api) const {
    ForEachSendable(logPrefix, api, [&](const std::string& key, const ParamValue& value) { form.Add(key, ParamText(value)); });
}

std::string RequestParams::QueryWithSignature(std::string_view signature) const {
    std::string query = "signature=";
    query.append(signature);
    for (const RequestParam& p : list_) query.append("&").append(PercentEncode(p.key)).append("=").append(PercentEncode(ParamText(p.value)));
    return query;
}

}  // namespace holdout
