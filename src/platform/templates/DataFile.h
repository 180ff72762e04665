#pragma once
// Reading data files (templates, animations, levels, the server settings): the text of a file and its JSON, with any
// problem recorded as a DataError naming the file. Nothing here throws: a file too large, nested
// too deep or not JSON is a recorded problem like any other.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/templates/DataError.h"

namespace holdout {

// The largest data file shipped is about 30 KB and nests 8 deep; these leave room for far larger
// content while a hostile file costs no more than a moment and some megabytes.
constexpr std::size_t kMaxDataFileBytes = 1024 * 1024;
constexpr int kMaxDataDepth = 64;

// A path that data names ("sounds/click.wav", "Gate") must stay inside the asset folder: no
// leading slash, no "..", no backslash.
bool IsPlainAssetPath(const std::string& relative);

std::optional<std::string> ReadDataFile(const std::string& path, std::vector<DataError>& errors);
// The document when `text` is JSON holding one object. `quoteText` false is for files that hold
// secrets: a syntax error then names the line and column but not the text found there.
std::shared_ptr<const nlohmann::json> ParseDataObject(const std::string& text, const std::string& file,
                                                      std::vector<DataError>& errors, bool quoteText = true);

}  // namespace holdout
