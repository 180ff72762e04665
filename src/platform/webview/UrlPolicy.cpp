#include "platform/webview/UrlPolicy.h"

namespace holdout {

std::string RedactedUrl(std::string_view url) {
    return std::string(url.substr(0, url.find_first_of("?#")));
}

}  // namespace holdout
