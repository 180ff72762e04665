#pragma once
// One HTTP call as the game describes it. The body is, in order of precedence: a raw body with
// its content type, a multipart form when a file part is present, or URL-encoded form fields.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace holdout {

struct FilePart {
    std::string name = "file";
    std::vector<std::uint8_t> data;
    std::string fileName = "file";
    std::string contentType = "application/octet-stream";
};

struct WebRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;  // sent in this order
    std::vector<std::pair<std::string, std::string>> fields;   // form fields, in this order
    std::optional<FilePart> file;
    std::optional<std::string> rawBody;
    std::string rawContentType;
    int timeoutSeconds = 15;  // whole transfer; 0 or less: no limit

    static WebRequest Get(std::string url) {
        WebRequest r;
        r.url = std::move(url);
        return r;
    }
    static WebRequest Post(std::string url) {
        WebRequest r = Get(std::move(url));
        r.method = Method::Post;
        return r;
    }
};

}  // namespace holdout
