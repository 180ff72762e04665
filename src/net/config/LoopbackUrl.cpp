/*
 * Cuts the host out of a URL by plain text search and decides whether it names this machine,
 * without any name lookup. IsSafeBaseUrl joins the two: it needs a non-empty host, then accepts
 * https, or http when the host is loopback.
 */
#include "net/config/LoopbackUrl.h"

#include <cctype>

namespace holdout {
namespace {

// The prefix must be given in lower case, as only the text is folded.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// Four decimal parts of 0-255, the first 127.
bool IsLoopbackIpv4(std::string_view host) {
    int parts = 0;
    std::size_t start = 0;
    while (start <= host.size()) {
        std::size_t end = host.find('.', start);
        if (end == std::string_view::npos) end = host.size();
        std::string_view part = host.substr(start, end - start);
        if (part.empty() || part.size() > 3) return false;
        int value = 0;
        for (char c : part) {
            if (!std::isdigit(static_cast<unsigned char>(c))) return false;
            value = value * 10 + (c - '0');
        }
        if (value > 255 || (parts == 0 && value != 127)) return false;
        ++parts;
        start = end + 1;
    }
    return parts == 4;
}

}  // namespace

std::string_view UrlHost(std::string_view url) {
    std::size_t scheme = url.find("://");
    if (scheme == std::string_view::npos) return {};
    std::string_view rest = url.substr(scheme + 3);
    // The path, query and fragment go first, so an '@' or ':' inside them cannot affect the host.
    rest = rest.substr(0, rest.find_first_of("/?#"));
    if (std::size_t at = rest.rfind('@'); at != std::string_view::npos) rest = rest.substr(at + 1);
    // Brackets are kept, so "[::1]:8080" gives "[::1]"; without a closing bracket npos + 1 wraps
    // to 0 and the host is empty.
    if (!rest.empty() && rest.front() == '[') return rest.substr(0, rest.find(']') + 1);
    return rest.substr(0, rest.find(':'));
}

bool IsLoopbackHost(std::string_view host) {
    if (host.size() == 9 && StartsWithNoCase(host, "localhost")) return true;
    return host == "[::1]" || IsLoopbackIpv4(host);
}

bool IsSafeBaseUrl(std::string_view url) {
    if (UrlHost(url).empty()) return false;
    if (StartsWithNoCase(url, "https://")) return true;
    return StartsWithNoCase(url, "http://") && IsLoopbackHost(UrlHost(url));
}

}  // namespace holdout
