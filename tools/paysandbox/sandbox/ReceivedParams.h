#pragma once
// The named parameters of one request, as they arrived (query, form fields or JSON members),
// without the "signature" parameter itself.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace holdout::paysandbox {

class ReceivedParams {
public:
    using Item = std::pair<std::string, std::string>;

    void Add(std::string key, std::string value) { items_.emplace_back(std::move(key), std::move(value)); }
    bool Has(const std::string& key) const { return Find(key).has_value(); }
    std::optional<std::string> Find(const std::string& key) const;
    // The value, or `fallback` when the parameter is missing.
    std::string Get(const std::string& key, const std::string& fallback = "") const;
    int GetInt(const std::string& key, int fallback = 0) const;

    const std::vector<Item>& items() const { return items_; }
    // Every parameter but the timestamp, sorted: a retry carries a fresh timestamp and is still the same request.
    std::string Fingerprint() const;
    // Why the parameters cannot be taken as text ("parameter app_order_id is not valid UTF-8"),
    // or nothing. Orders, replies and the admin state hold them as JSON strings.
    std::optional<std::string> NotUtf8() const;

private:
    std::vector<Item> items_;
};

bool IsValidUtf8(std::string_view text);

}  // namespace holdout::paysandbox
