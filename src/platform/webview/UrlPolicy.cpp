#include "platform/webview/UrlPolicy.h"

#include <algorithm>
#include <cctype>

namespace holdout {
namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Browsers drop tabs and line breaks anywhere in an address and trim spaces at its ends
// ("java\nscript:"); an address holding any of them is not taken apart here at all.
bool HasControlOrSpace(std::string_view url) {
    return std::any_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; });
}

bool AllDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

// A decimal number 0..max written without leading zeros (browsers read "010" as octal).
bool PlainNumber(std::string_view text, int max) {
    if (!AllDigits(text) || text.size() > 5 || (text.size() > 1 && text[0] == '0')) return false;
    return std::stoi(std::string(text)) <= max;
}

// 127.a.b.c in plain dotted decimal only; the other spellings browsers accept are refused.
bool IsLoopbackIpv4(std::string_view host) {
    int parts = 0;
    std::size_t start = 0;
    while (true) {
        std::size_t dot = host.find('.', start);
        std::string_view part = host.substr(start, dot == std::string_view::npos ? dot : dot - start);
        if (!PlainNumber(part, 255) || (parts == 0 && part != "127")) return false;
        ++parts;
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return parts == 4;
}

// `hostAndPort` is lower case, without user information.
bool IsLoopbackHost(std::string_view hostAndPort) {
    std::string_view host = hostAndPort, port;
    if (hostAndPort.starts_with('[')) {
        std::size_t close = hostAndPort.find(']');
        if (close == std::string_view::npos) return false;
        host = hostAndPort.substr(0, close + 1);
        std::string_view rest = hostAndPort.substr(close + 1);
        if (!rest.empty() && !rest.starts_with(':')) return false;
        port = rest.empty() ? rest : rest.substr(1);
    } else if (std::size_t colon = hostAndPort.find(':'); colon != std::string_view::npos) {
        host = hostAndPort.substr(0, colon);
        port = hostAndPort.substr(colon + 1);
        if (port.empty()) return false;
    }
    if (!port.empty() && !PlainNumber(port, 65535)) return false;
    return host == "localhost" || host == "[::1]" || IsLoopbackIpv4(host);
}

}  // namespace

bool IsLoadableWebViewUrl(std::string_view url) {
    if (HasControlOrSpace(url)) return false;
    std::string lower = Lower(url);
    bool https = lower.starts_with("https://");
    if (!https && !lower.starts_with("http://")) return false;
    std::string_view rest = std::string_view(lower).substr(https ? 8 : 7);
    // Browsers end the host at a backslash too, and take the host after the last "@".
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#\\"));
    std::size_t at = authority.rfind('@');
    std::string_view hostAndPort = at == std::string_view::npos ? authority : authority.substr(at + 1);
    if (hostAndPort.empty() || hostAndPort.starts_with(':')) return false;
    return https || IsLoopbackHost(hostAndPort);
}

std::string RedactedUrl(std::string_view url) {
    return std::string(url.substr(0, url.find_first_of("?#")));
}

}  // namespace holdout
