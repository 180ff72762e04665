/*
 * Keeps one white texture per pair of font and text, made at first use and stamped with the frame
 * number at each use. EndFrame advances that number and destroys lines left unused too long.
 */
#include "platform/sdl/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

namespace holdout {

TextCache::~TextCache() { Clear(); }

void TextCache::Clear() {
    for (auto& [key, line] : lines_)
        if (line.texture) SDL_DestroyTexture(line.texture);
    lines_.clear();
}

// The reference stays valid while other lines are added, as map entries do not move, but not once
// EndFrame or Clear drops the line.
const TextTexture& TextCache::Get(TTF_Font* font, std::string_view utf8) {
    auto key = std::make_pair(font, std::string(utf8));
    auto it = lines_.find(key);
    if (it == lines_.end()) {
        TextTexture line;
        SDL_Surface* surface = utf8.empty() ? nullptr : TTF_RenderUTF8_Blended(font, key.second.c_str(), {255, 255, 255, 255});
        if (surface) {
            line.texture = SDL_CreateTextureFromSurface(renderer_, surface);
            line.width = surface->w;
            line.height = surface->h;
            SDL_FreeSurface(surface);
        }
        // Failed and empty renders are stored too, so they are not retried every frame.
        it = lines_.emplace(std::move(key), line).first;
    }
    it->second.lastUsed = frame_;
    return it->second;
}

void TextCache::EndFrame(int keepFrames) {
    ++frame_;
    std::erase_if(lines_, [&](auto& entry) {
        // With 120, a line used in frame 0 survives until the count reaches 121.
        if (frame_ - entry.second.lastUsed <= keepFrames) return false;
        if (entry.second.texture) SDL_DestroyTexture(entry.second.texture);
        return true;
    });
}

}  // namespace holdout
