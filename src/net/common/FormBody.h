#pragma once
// A form request as the HTTP client sends it: URL-encoded text fields, or multipart when a
// binary "file" part is present.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/crypto/Bytes.h"

namespace holdout {

struct FormBody {
    std::vector<std::pair<std::string, std::string>> fields;  // in sending order
    std::optional<Bytes> file;                                // the part named "file"

    void Add(std::string name, std::string value) { fields.emplace_back(std::move(name), std::move(value)); }
    // The fields as an application/x-www-form-urlencoded body.
    std::string UrlEncoded() const;
};

}  // namespace holdout
