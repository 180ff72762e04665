#pragma once
// Fonts found through fontconfig by family name (from the system's font packages; no font file
// ships with the game) and opened with SDL2_ttf once per pixel size.

#include <map>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace holdout {

class FontLibrary {
public:
    FontLibrary() = default;
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary();

    static constexpr const char* kDefaultFamily = "DejaVu Sans";

    // Null (reported once) when no font file matches.
    TTF_Font* Get(const std::string& family, bool bold, int pixelSize);
    // The file fontconfig picks for a family, or "" when none.
    static std::string FindFile(const std::string& family, bool bold);

private:
    std::map<std::pair<std::string, bool>, std::string> files_;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;  // owned; closed in the destructor
};

}  // namespace holdout
