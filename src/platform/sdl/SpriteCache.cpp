#include "platform/sdl/SpriteCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "platform/core/Assets.h"
#include "platform/core/Log.h"

namespace holdout {
namespace {

// Sizes go up in steps of an eighth, at least 8 pixels: few rasterisations, little blur.
int Bucket(int pixels) {
    int p = std::max(8, pixels);
    int step = std::max(8, p / 8);
    return std::min(4096, (p + step - 1) / step * step);
}

// Sprite names come from game data: keep them inside the sprite folder.
bool SafeName(std::string_view name) {
    return !name.empty() && name.find("..") == std::string_view::npos && name.front() != '/' &&
           name.find('\\') == std::string_view::npos;
}

}  // namespace

SpriteCache::~SpriteCache() { Clear(); }

void SpriteCache::Clear() {
    for (auto& [key, texture] : textures_)
        if (texture) SDL_DestroyTexture(texture);
    textures_.clear();
}

SDL_Texture* SpriteCache::Get(std::string_view name, int width, int height) {
    if (missing_.contains(name)) return nullptr;
    Key key{std::string(name), Bucket(width), Bucket(height)};
    auto it = textures_.find(key);
    if (it != textures_.end()) return it->second;
    SDL_Texture* texture = Load(std::get<0>(key), std::get<1>(key), std::get<2>(key));
    if (!texture) {
        missing_.insert(std::string(name));
        return nullptr;
    }
    textures_.emplace(std::move(key), texture);
    return texture;
}

SDL_Texture* SpriteCache::Load(const std::string& name, int width, int height) {
    if (!SafeName(name)) {
        Log::Error("sprite name refused: '" + name + "'");
        return nullptr;
    }
    std::string path = AssetPath("sprites/" + name + ".svg");
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    SDL_Surface* surface = file ? IMG_LoadSizedSVG_RW(file, width, height) : nullptr;
    if (file) SDL_RWclose(file);
    if (!surface) {
        Log::Error("sprite '" + name + "' not loaded from " + path + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

}  // namespace holdout
