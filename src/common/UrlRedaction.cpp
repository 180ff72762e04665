/*
 * Copies the text piece by piece, shortening the addresses it meets and passing what lies between
 * them through unchanged.
 */
#include "common/UrlRedaction.h"

#include <cstring>

namespace holdout {
namespace {

// Where an address written in a log line or a JSON text ends.
bool EndsAddress(char c) { return std::strchr(" \t\r\n\"'<>\\", c) != nullptr; }

}  // namespace

std::string WithoutUrlQueries(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t start = text.find("http", at);
        if (start == std::string_view::npos) break;
        std::size_t scheme = text.compare(start, 8, "https://") == 0 ? 8 : text.compare(start, 7, "http://") == 0 ? 7 : 0;
        std::size_t end = start + (scheme ? scheme : 4);
        while (end < text.size() && !EndsAddress(text[end])) ++end;
        std::string_view address = text.substr(start, end - start);
        out.append(text.substr(at, start - at));
        // With neither mark present the search gives npos, and substr then keeps the whole
        // address.
        out.append(scheme ? address.substr(0, address.find_first_of("?#")) : address);
        // Resuming past the address means a second one inside its query is dropped along with it.
        at = end;
    }
    out.append(text.substr(at));
    return out;
}

}  // namespace holdout
