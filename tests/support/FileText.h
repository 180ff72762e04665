#pragma once
// A whole file as text; empty when it cannot be read.

#include <fstream>
#include <sstream>
#include <string>

namespace holdout::testing {

inline std::string FileText(const std::string& path) {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

}  // namespace holdout::testing
