#include "platform/templates/DataFile.h"

#include <fstream>

#include <nlohmann/json.hpp>

namespace holdout {
namespace {

std::string Bytes(std::size_t n) { return std::to_string(n) + " bytes"; }

// Where lists and objects first nest deeper than kMaxDataDepth: the line, or 0 when they do not.
// Checked before parsing, so nothing that walks the document later can run out of stack.
int TooDeepAtLine(const std::string& text) {
    int depth = 0;
    int line = 1;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\n') ++line;
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxDataDepth) return line;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return 0;
}

// "[json.exception.parse_error.101] parse error at line 2, ..." without its tag; a syntax error
// keeps its position but, for `quoteText` false, not the text found there.
std::string Reason(const nlohmann::json::exception& e, bool quoteText) {
    std::string what = e.what();
    std::size_t start = what.find("] ");
    std::string reason = start == std::string::npos ? what : what.substr(start + 2);
    if (quoteText) return reason;
    if (e.id == 406) return "a number is too large";  // "number overflow parsing '<the number>'"
    return reason.substr(0, reason.find("; last read"));
}

}  // namespace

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
    // Read in pieces, so a file too large is refused without holding all of it.
    std::string text;
    char piece[64 * 1024];
    while (text.size() <= kMaxDataFileBytes && in.read(piece, sizeof piece).gcount() > 0)
        text.append(piece, static_cast<std::size_t>(in.gcount()));
    if (in.bad()) {
        errors.push_back({path, "", "cannot be read"});
        return std::nullopt;
    }
    if (text.size() > kMaxDataFileBytes) {
        errors.push_back({path, "", "is larger than " + Bytes(kMaxDataFileBytes) + ", the most a data file may hold"});
        return std::nullopt;
    }
    return text;
}

std::shared_ptr<const nlohmann::json> ParseDataObject(const std::string& text, const std::string& file,
                                                      std::vector<DataError>& errors, bool quoteText) {
    if (text.size() > kMaxDataFileBytes) {
        errors.push_back({file, "", "is " + Bytes(text.size()) + ", more than the " + Bytes(kMaxDataFileBytes) + " a data file may hold"});
        return nullptr;
    }
    if (int line = TooDeepAtLine(text)) {
        errors.push_back({file, "", "nests lists and objects more than " + std::to_string(kMaxDataDepth) +
                                        " deep (line " + std::to_string(line) + ")"});
        return nullptr;
    }
    std::shared_ptr<const nlohmann::json> document;
    try {
        document = std::make_shared<const nlohmann::json>(nlohmann::json::parse(text));
    } catch (const nlohmann::json::exception& e) {
        errors.push_back({file, "", "is not valid JSON: " + Reason(e, quoteText)});
        return nullptr;
    }
    if (!document->is_object()) {
        errors.push_back({file, "", "must hold one JSON object"});
        return nullptr;
    }
    return document;
}

}  // namespace holdout
