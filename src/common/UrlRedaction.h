#pragma once
// Log lines name pages without what follows their path: payment pages carry tokens in the
// query string and the fragment.

#include <string>
#include <string_view>

namespace holdout {

// `text` with the query and fragment of every http(s) address in it cut off
// ("... \"url\":\"https://pay.example/c?token=1\" ..." gives "... \"url\":\"https://pay.example/c\" ...").
std::string WithoutUrlQueries(std::string_view text);

}  // namespace holdout
