#include "platform/sdl/SpriteCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <optional>
#include <iterator>

#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/sdl/RasterFile.h"
#include "platform/sdl/RasterWriter.h"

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

std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

std::uint8_t* Row(const SDL_Surface& surface, int y) {
    return static_cast<std::uint8_t*>(surface.pixels) + static_cast<std::size_t>(y) * static_cast<std::size_t>(surface.pitch);
}

// A surface over the raster's own pixels (RGBA, tightly packed), for as long as the raster lives.
SDL_Surface* SurfaceOver(Raster& raster) {
    return SDL_CreateRGBSurfaceWithFormatFrom(raster.pixels.data(), raster.width, raster.height, 32, raster.width * 4,
                                              SDL_PIXELFORMAT_RGBA32);
}

Raster RasterOf(const SDL_Surface& surface) {
    Raster raster{surface.w, surface.h, {}};
    const std::size_t row = static_cast<std::size_t>(surface.w) * 4;
    raster.pixels.resize(row * static_cast<std::size_t>(surface.h));
    for (int y = 0; y < surface.h; ++y) std::memcpy(raster.pixels.data() + static_cast<std::size_t>(y) * row, Row(surface, y), row);
    return raster;
}

}  // namespace

SpriteCache::SpriteCache(SDL_Renderer* renderer, std::filesystem::path rasterFolder)
    : renderer_(renderer), rasterFolder_(std::move(rasterFolder)) {}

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
    std::optional<std::vector<std::uint8_t>> svg = ReadFile(path);
    if (!svg) {
        Log::Error("sprite '" + name + "' not loaded: cannot read " + path);
        return nullptr;
    }
    SDL_Texture* texture = TextureFor(name, *svg, width, height);
    if (!texture) Log::Error("sprite '" + name + "' not loaded from " + path + ": " + SDL_GetError());
    return texture;
}

// From the raster kept for this SVG and size when there is one (its pixels go to the texture
// without a copy of their own),
// else rasterised and kept.
SDL_Texture* SpriteCache::TextureFor(const std::string& name, const std::vector<std::uint8_t>& svg, int width, int height) {
    if (rasterFolder_.empty()) return TextureOf(Rasterise(svg, width, height));
    RasterKey key{Fingerprint(svg), width, height};
    std::filesystem::path file = rasterFolder_ / (name + "@" + std::to_string(width) + "x" + std::to_string(height) + ".raster");
    if (std::optional<Raster> kept = ReadRaster(file, key)) return TextureOf(SurfaceOver(*kept));
    SDL_Surface* surface = Rasterise(svg, width, height);
    if (surface) Keep(std::move(file), key, *surface);
    return TextureOf(surface);
}

SDL_Texture* SpriteCache::TextureOf(SDL_Surface* surface) {
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

// Written beside the frames; a failure is told once, at a later sprite.
void SpriteCache::Keep(std::filesystem::path file, const RasterKey& key, const SDL_Surface& surface) {
    if (!writer_) writer_ = std::make_unique<RasterWriter>();
    writer_->Write(std::move(file), key, RasterOf(surface));
    std::string error = writer_->TakeError();
    if (!error.empty() && !keepFailureTold_) {
        Log::Warning("sprite rasters are not kept (" + error + "); sprites are rasterised again at each start");
        keepFailureTold_ = true;
    }
}

// RGBA whatever the loader hands out, so that a kept raster reads back the same bytes.
SDL_Surface* SpriteCache::Rasterise(const std::vector<std::uint8_t>& svg, int width, int height) {
    SDL_RWops* memory = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* loaded = memory ? IMG_LoadSizedSVG_RW(memory, width, height) : nullptr;
    if (memory) SDL_RWclose(memory);
    if (!loaded || loaded->format->format == SDL_PIXELFORMAT_RGBA32) return loaded;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return converted;
}

}  // namespace holdout
