#include "platform/templates/DataFile.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace holdout {

bool IsPlainAssetPath(const std::string& relative) {
    return !relative.empty() && relative.front() != '/' && relative.find("..") == std::string::npos &&
           relative.find('\\') == std::string::npos;
}

std::optional<std::string> ReadDataFile(const std::string& path, std::vector<DataError>& errors) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        errors.push_back({path, "", "cannot be read"});
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::shared_ptr<const nlohmann::json> ParseDataObject(const std::string& text, const std::string& file,
                                                      std::vector<DataError>& errors, bool quoteText) {
    std::shared_ptr<const nlohmann::json> document;
    try {
        document = std::make_shared<const nlohmann::json>(nlohmann::json::parse(text));
    } catch (const nlohmann::json::parse_error& e) {
        std::string what = e.what();  // "[json.exception.parse_error.101] parse error at line 2, ..."
        std::size_t start = what.find("] ");
        std::string where = start == std::string::npos ? what : what.substr(start + 2);
        if (!quoteText) where = where.substr(0, where.find("; last read"));
        errors.push_back({file, "", "is not valid JSON: " + where});
        return nullptr;
    }
    if (!document->is_object()) {
        errors.push_back({file, "", "must hold one JSON object"});
        return nullptr;
    }
    return document;
}

}  // namespace holdout
