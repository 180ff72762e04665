/*
 * Resolves a family and weight to a font file, then opens that file at the asked pixel size. Both
 * steps are cached, failures included, so a missing font costs one search and one log line. The
 * fonts handed out belong to the library, which must be destroyed before SDL2_ttf is shut down.
 */
#include "platform/sdl/FontLibrary.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>

#include "platform/core/Log.h"

namespace holdout {

FontLibrary::~FontLibrary() {
    // Fonts that failed to open are stored as null and skipped.
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
}

std::string FontLibrary::FindFile(const std::string& family, bool bold) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
    if (!pattern) return "";
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    std::string file;
    FcChar8* path = nullptr;
    // The path points into the match, so it is copied before the match is destroyed.
    if (match && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) file = reinterpret_cast<char*>(path);
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return file;
}

TTF_Font* FontLibrary::Get(const std::string& family, bool bold, int pixelSize) {
    std::string name = family.empty() ? kDefaultFamily : family;
    auto fileKey = std::make_pair(name, bold);
    auto f = files_.find(fileKey);
    if (f == files_.end()) {
        f = files_.emplace(fileKey, FindFile(name, bold)).first;
        if (f->second.empty()) Log::Error("no font file found for '" + name + "'");
    }
    if (f->second.empty()) return nullptr;
    int size = std::clamp(pixelSize, 4, 512);
    // Keyed by file, not family: two families that resolve to the same file share one open font.
    auto key = std::make_pair(f->second, size);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(f->second.c_str(), size);
    if (!font) Log::Error("font " + f->second + " not opened: " + TTF_GetError());
    fonts_.emplace(key, font);
    return font;
}

}  // namespace holdout
